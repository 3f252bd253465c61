#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine::detail {

/// A pointer to a member with its type erased, so that signals and descriptions can store and compare them.
class MemberPointer {
public:
    MemberPointer() = default;
    template <class Member>
    explicit MemberPointer(Member member) {
        static_assert(sizeof member <= sizeof _bytes);
        std::memcpy(_bytes.data(), &member, sizeof member);
    }

    template <class Member>
    Member As() const {
        Member member;
        std::memcpy(&member, _bytes.data(), sizeof member);
        return member;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

}  // namespace engine::detail
