#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

/// A skinned banner written as any glTF tool would: 2 tall, from x = 0 to 1, facing +z, with its foot on the joint
/// "Root" and its top on "Tip". In our space it therefore lies at negative x, and still faces +z.
namespace banner {

inline const std::string kDocument = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"mesh": 0, "skin": 0}, {"name": "Root", "children": [2]}, {"name": "Tip", "translation": [1, 2, 0]}],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 5}]}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 112, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 128, "componentType": 5126, "count": 2, "type": "MAT4"},
    {"bufferView": 0, "byteOffset": 256, "componentType": 5123, "count": 6, "type": "SCALAR"}],
  "bufferViews": [{"buffer": 0, "byteLength": 268}],
  "buffers": [{"uri": "banner.bin", "byteLength": 268}]
})";

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// The colour is (1, 0.5, 0) on a display.
inline const std::string kBuffer = Bytes<float>({0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 2, 0}) +
                                   Bytes<float>({1, 0.214f, 0, 1, 0.214f, 0, 1, 0.214f, 0, 1, 0.214f, 0}) +
                                   Bytes<std::uint8_t>({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
                                   Bytes<std::uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}) +
                                   Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}) +
                                   Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, 0, 1}) +
                                   Bytes<std::uint16_t>({0, 1, 2, 0, 2, 3});

}  // namespace banner
