#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Node.h"
#include "engine/assets/Schema.h"

namespace engine {

/// Something loaded from the content folder, shared and read-only. A field of this type is written as the file's path
/// without its extension, or, for a described type, as the map itself.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The file that an asset is being loaded from.
class AssetFile {
public:
    AssetFile(std::string name, std::filesystem::path path) : _name(std::move(name)), _path(std::move(path)) {}

    /// Its path within the content folder, without the extension.
    const std::string& Name() const { return _name; }
    const std::filesystem::path& Path() const { return _path; }
    std::string ReadBytes() const;
    Node ReadDocument() const;
    [[noreturn]] void Fail(std::string problem) const;

private:
    std::string _name;
    std::filesystem::path _path;
};

/// The content folder, with everything loaded from it so far. An asset type has either a `Describe`, or
/// `static std::shared_ptr<T> Load(const AssetFile&)`; its files end in ".yaml" unless it lists `kExtensions`.
class Resources {
public:
    /// Loads by content path, such as "models/tree". Throws `ContentError` when the file is missing or wrong.
    template <class T>
    static Asset<T> Load(std::string_view path, const Node* askedAt = nullptr) {
        return std::static_pointer_cast<const T>(Get().LoadErased(path, KindOf<T>(), askedAt));
    }
    template <class T>
    static bool Exists(std::string_view path) {
        return Locate(path, KindOf<T>().extensions).has_value();
    }
    /// Loads what code asks for by name, from the content's `resources` folder; null when there is no such file.
    template <class T>
    static Asset<T> Find(std::string_view name) {
        const std::string path = "resources/" + std::string(name);
        return Exists<T>(path) ? Load<T>(path) : nullptr;
    }

    /// Nothing for a missing file, and for a path that leads out of the content folder.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       std::span<const std::string_view> extensions);

private:
    static constexpr std::array<std::string_view, 1> kDocumentExtensions{".yaml"};

    struct Kind {
        std::type_index type;
        std::span<const std::string_view> extensions;
        std::shared_ptr<const void> (*load)(const AssetFile&);
    };

    template <class T>
    static std::shared_ptr<const void> LoadFile(const AssetFile& file) {
        if constexpr (std::same_as<T, Node>) {
            return std::make_shared<Node>(file.ReadDocument());
        } else if constexpr (requires { T::Load(file); }) {
            return T::Load(file);
        } else {
            auto asset = std::make_shared<T>();
            Codec<T>::Read(file.ReadDocument(), *asset, NoReferences());
            return asset;
        }
    }

    template <class T>
    static Kind KindOf() {
        if constexpr (requires { T::kExtensions; }) {
            return {typeid(T), T::kExtensions, LoadFile<T>};
        } else {
            return {typeid(T), kDocumentExtensions, LoadFile<T>};
        }
    }

    static Resources& Get();
    std::shared_ptr<const void> LoadErased(std::string_view path, const Kind& kind, const Node* askedAt);

    /// An entry is null while its file is being read.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _loaded;
};

}  // namespace engine
