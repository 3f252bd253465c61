#include <algorithm>
#include <span>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <gmock/gmock.h>

#include "engine/physics/backend/Shape.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

btVector3 FaceNormalByWinding(const btConvexPolyhedron& hull, const btFace& face) {
    const btVector3& a = hull.m_vertices[face.m_indices[0]];
    const btVector3& b = hull.m_vertices[face.m_indices[1]];
    const btVector3& c = hull.m_vertices[face.m_indices[2]];
    return (b - a).cross(c - a);
}

// A box's faces are stretched from one found once; they must be what Bullet's own search would find for that box.
TEST(ShapeTest, AStretchedBoxHasTheFacesBulletWouldFind) {
    for (const Vec3& extents :
         {Vec3{1.0f, 1.0f, 1.0f}, Vec3{0.2f, 0.35f, 0.2f}, Vec3{0.05f, 0.088f, 0.05f}, Vec3{3.0f, 0.1f, 7.5f}}) {
        btBoxShape box(backend::ToBullet(extents));
        box.initializePolyhedralFeatures();
        const btConvexPolyhedron& found = *box.getConvexPolyhedron();
        const btConvexPolyhedron made = backend::Shape::ScaledBoxFaces(extents);
        // Bullet's hull is found on a grid, so its corners are only near the box's own.
        const float near = 1e-3f * std::max({extents.x, extents.y, extents.z});

        // Bullet orders corners and faces by where they lie, so they are matched up here.
        ASSERT_EQ(made.m_vertices.size(), found.m_vertices.size());
        for (int i = 0; i < found.m_vertices.size(); ++i) {
            const auto corner = std::span(&made.m_vertices[0], made.m_vertices.size());
            EXPECT_TRUE(std::ranges::any_of(corner, [&](const btVector3& v) {
                return v.distance(found.m_vertices[i]) < near;
            })) << i;
        }
        ASSERT_EQ(made.m_faces.size(), found.m_faces.size());
        for (int i = 0; i < found.m_faces.size(); ++i) {
            const btFace& face = found.m_faces[i];
            const btVector3 normal(face.m_plane[0], face.m_plane[1], face.m_plane[2]);
            const auto faces = std::span(&made.m_faces[0], made.m_faces.size());
            const auto same = std::ranges::find_if(faces, [&](const btFace& other) {
                return btVector3(other.m_plane[0], other.m_plane[1], other.m_plane[2]).distance(normal) < 1e-5f;
            });
            ASSERT_NE(same, faces.end()) << i;
            EXPECT_NEAR(same->m_plane[3], face.m_plane[3], near);
            EXPECT_EQ(FaceNormalByWinding(made, *same).dot(normal) > 0.0f,
                      FaceNormalByWinding(found, face).dot(normal) > 0.0f);
        }
        EXPECT_NEAR(made.m_radius, found.m_radius, near);
        EXPECT_LT(made.mC.distance(found.mC), near);
        EXPECT_LT(made.mE.distance(found.mE), 2.0f * near);
        EXPECT_LT(made.m_localCenter.distance(found.m_localCenter), near);
        EXPECT_TRUE(made.testContainment()) << "the inner box must lie inside";
    }
}

// A hull's corners are found once for each mesh and stretched to each size; the hull must be the one that a search of
// the stretched vertices would find, and a mesh that changes must be searched again.
TEST(ShapeTest, AStretchedHullIsTheHullOfItsStretchedMesh) {
    Mesh mesh;
    const auto fill = [&mesh](float bulge) {
        mesh.Clear();
        for (int i = 0; i < 40; ++i) {
            const float angle = 0.157f * static_cast<float>(i);
            mesh.AddVertex({.position = {std::cos(angle), std::sin(3.0f * angle) * bulge, std::sin(angle)}});
        }
        mesh.AddVertex({.position = {0.1f, 0.0f, 0.1f}});  // inside, never a corner
    };
    const btVector3 kDirections[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 1, 1}, {-1, 0.5f, 0.2f}, {0.3f, -1, 0.7f}};

    for (const float bulge : {0.5f, 2.0f}) {
        fill(bulge);
        for (const Vec3& extents : {Vec3{1.0f, 1.0f, 1.0f}, Vec3{0.2f, 3.0f, 0.5f}, Vec3{-1.5f, 1.0f, 1.0f}}) {
            SCOPED_TRACE(testing::Message() << "bulge " << bulge << ", extents " << extents.x << " " << extents.y);
            const backend::ShapeRecipe recipe{
                .kind = backend::ShapeRecipe::Kind::Hull, .extents = extents, .mesh = &mesh};
            const backend::Shape shape(recipe, backend::Pose());
            btConvexHullShape searched;
            for (const Vertex& vertex : mesh.Vertices())
                searched.addPoint(backend::ToBullet(vertex.position * extents));
            searched.optimizeConvexHull();

            const auto& made = static_cast<const btConvexHullShape&>(*shape.Bullet().getCollisionShape());
            EXPECT_EQ(made.getNumPoints(), searched.getNumPoints());
            for (const btVector3& direction : kDirections) {
                const btVector3 a = made.localGetSupportingVertexWithoutMargin(direction);
                const btVector3 b = searched.localGetSupportingVertexWithoutMargin(direction);
                EXPECT_LT(a.distance(b), 1e-4f) << direction.x() << " " << direction.y() << " " << direction.z();
            }
        }
    }
}

}  // namespace
