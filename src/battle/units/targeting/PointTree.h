#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A k-d tree that finds the nearest of a set of ranked points, exactly as a scan in rank order would.
///
/// A node is split only when a search first enters it. One search therefore costs about as much as a scan, and a whole
/// army's searches cost one sort.
class PointTree {
public:
    struct Match {
        float sqrDistance = std::numeric_limits<float>::max();
        int rank = -1;

        bool IsFound() const { return rank >= 0; }

        /// Nearer, or as near and of lower rank.
        auto operator<=>(const Match&) const = default;
    };

    /// Keeps its memory for the next set of points.
    void Clear();

    /// All points are added before the first search.
    void Add(Vec3 position, int rank) { _points.push_back({position, rank}); }

    /// Replaces `best` with any point that beats it and whose rank `accepts` lets through.
    template <class Accepts>
    void FindNearest(Vec3 from, Match& best, const Accepts& accepts) {
        if (_points.empty()) return;
        if (_nodes.empty()) AddNode(0, static_cast<int>(_points.size()));
        Search(0, from, best, accepts);
    }

private:
    struct Point {
        Vec3 position;
        int rank;
    };

    /// The points from `begin` to `end`, their bounding box and their lowest rank.
    struct Node {
        int begin;
        int end;
        Vec3 min;
        Vec3 max;
        int minRank;
        int firstChild = 0;  // the second follows it; 0 until the node is split
    };

    static constexpr int LeafSize = 12;

    /// No point of the node beats this.
    Match Bound(int node, Vec3 from) const {
        return {SqrDistance(from, glm::clamp(from, _nodes[node].min, _nodes[node].max)), _nodes[node].minRank};
    }

    template <class Accepts>
    void Search(int node, Vec3 from, Match& best, const Accepts& accepts) {
        if (_nodes[node].end - _nodes[node].begin <= LeafSize) {
            for (int i = _nodes[node].begin; i < _nodes[node].end; ++i) {
                const Match match{SqrDistance(from, _points[i].position), _points[i].rank};
                if (match < best && accepts(match.rank)) best = match;
            }
            return;
        }

        const int first = Split(node);
        const Match bounds[] = {Bound(first, from), Bound(first + 1, from)};
        const int nearer = bounds[1] < bounds[0] ? 1 : 0;
        for (const int side : {nearer, 1 - nearer}) {
            if (bounds[side] < best) Search(first + side, from, best, accepts);
        }
    }

    void AddNode(int begin, int end);

    /// Returns the node's first child.
    int Split(int node);

    std::vector<Point> _points;
    std::vector<Node> _nodes;
};

}  // namespace Brackwater
