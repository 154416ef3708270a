/*
 * Builds the tree piece by piece over one flat array of points. Each node is a range of that
 * array, and a split reorders points only inside its own range, so the ranges and boxes of the
 * nodes already made stay true.
 */
#include "battle/units/targeting/PointTree.h"

#include <algorithm>

namespace Brackwater {

void PointTree::Clear() {
    _points.clear();
    _nodes.clear();
}

void PointTree::AddNode(int begin, int end) {
    Node node{begin, end, _points[begin].position, _points[begin].position, _points[begin].rank};
    for (int i = begin + 1; i < end; ++i) {
        node.min = glm::min(node.min, _points[i].position);
        node.max = glm::max(node.max, _points[i].position);
        node.minRank = std::min(node.minRank, _points[i].rank);
    }
    _nodes.push_back(node);
}

int PointTree::Split(int node) {
    // A copy, since AddNode can reallocate `_nodes`.
    const Node parent = _nodes[node];
    if (parent.firstChild != 0) return parent.firstChild;

    // Armies spread over the ground, so height is never worth splitting.
    const Vec3 size = parent.max - parent.min;
    const auto axis = size.x > size.z ? &Vec3::x : &Vec3::z;
    // AddNode needs a point in each half. Search splits only ranges of more than 12, so the
    // smallest, 13, gives 6 and 7.
    const int middle = (parent.begin + parent.end) / 2;
    std::nth_element(_points.begin() + parent.begin, _points.begin() + middle, _points.begin() + parent.end,
                     [axis](const Point& a, const Point& b) { return a.position.*axis < b.position.*axis; });

    _nodes[node].firstChild = static_cast<int>(_nodes.size());
    AddNode(parent.begin, middle);
    AddNode(middle, parent.end);
    return _nodes[node].firstChild;
}

}  // namespace Brackwater
