#pragma once

/// Something that can carry off a treasure.
class ITreasureGetter {
public:
    virtual bool HasTreasure() const = 0;
    virtual void GetTreasure() = 0;
    virtual void ReleaseTreasure() = 0;

protected:
    ~ITreasureGetter() = default;
};
