#pragma once

namespace QZ::Gimmick {

/// What a tree grows. Water bombs are never counted as lying about.
enum class TreeNutsType { NormalBombNuts, ElectricBombNuts, WaterBombNuts, MoveNuts };

/// A nut that grows on a tree, on the nut's own object.
class ITreeNuts {
public:
    virtual QZ::Gimmick::TreeNutsType TreeNutsType() const = 0;
    /// It has just left its tree.
    virtual void Disconnected() = 0;
    /// Removes it now, as when too many of its kind lie about.
    virtual void ForceDestroy() = 0;

protected:
    ~ITreeNuts() = default;
};

}  // namespace QZ::Gimmick
