/*
 * Overfills the graph by one sample to see which one it drops.
 */
#include "foundation/diagnostics/GraphInspector.h"
#include "support/FoundationTest.h"

using namespace TembrikLibrary;

namespace {

using GraphInspectorTest = FoundationTest;

TEST_F(GraphInspectorTest, KeepsOnlyTheLatestSamples) {
    Load("[{name: Graph, components: {GraphInspector: }}]");
    GraphInspector& graph = Get<GraphInspector>("Graph");
    // Adds 301 samples, 0 to 300; the oldest, 0, is pushed out and 1 becomes the front.
    for (int i = 0; i <= 300; ++i) graph.Add(static_cast<float>(i));
    EXPECT_EQ(graph.Buff().size(), 300u);
    EXPECT_EQ(graph.Buff().front(), 1.0f);
}

}  // namespace
