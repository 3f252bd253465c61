#pragma once

namespace QZ::Pelmu {

/// A creature that can be bitten, and that is startled when a neighbour is.
class IPelmu {
public:
    /// Only a creature that may be bitten is surprised.
    virtual bool EnableBite() const = 0;
    virtual void Bitten() = 0;
    virtual void UnBitten() = 0;
    virtual void Surprised() = 0;

protected:
    ~IPelmu() = default;
};

}  // namespace QZ::Pelmu
