/*
 * Turns compiler type names into readable ones through the C++ ABI's demangler, and can rewrite
 * them with dots.
 */
#include "engine/assets/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string DottedTypeName(const std::type_info& type) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    const std::string full = TypeName(type);
    std::string dotted;
    for (std::string_view rest = full; !rest.empty();) {
        // Tested at every position, so `a::(anonymous namespace)::B` becomes `a.B`.
        if (rest.starts_with(kAnonymous)) {
            rest.remove_prefix(kAnonymous.size());
        } else if (rest.starts_with("::")) {
            dotted += '.';
            rest.remove_prefix(2);
        } else {
            dotted += rest.front();
            rest.remove_prefix(1);
        }
    }
    return dotted;
}

}  // namespace engine
