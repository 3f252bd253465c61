#pragma once

#include <algorithm>
#include <concepts>
#include <string>

#include "engine/assets/Codecs.h"

/// Base of the parameter assets that are loaded by a `DefaultParamConst`.
struct DefaultParam {};

/// The parameter assets; each underscore stands for a slash in the resource's name.
enum class DefaultParamConst { DefaultParams_AnalyticsParam };

namespace DefaultParamUtility {

inline std::string GetPath(DefaultParamConst param) {
    std::string path(engine::EnumName(param));
    std::ranges::replace(path, '_', '/');
    return path;
}

/// Null when there is no such resource.
template <std::derived_from<DefaultParam> T>
engine::Asset<T> LoadParam(DefaultParamConst param) {
    return engine::Resources::Find<T>(GetPath(param));
}

}  // namespace DefaultParamUtility
