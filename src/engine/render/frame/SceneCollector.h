#pragma once

#include "engine/core/Math.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

class Animator;
class Model;
class ModelRenderer;
class Object;
class Socket;

/// Walks trees of objects, live or inert, and adds what they show to a draw list. It changes nothing in them.
class SceneCollector {
public:
    /// Particles and lines are turned to face `view`.
    SceneCollector(DrawList& list, const View& view) : _list(list), _view(view) {}

    void Add(const Object& root) { Add(root, {}); }
    void AddScenes();

    /// A model by itself, at the origin and in its rest pose.
    void Add(const Model& model);

private:
    /// What an object takes from those above it.
    struct Context {
        const Mat4* ride = nullptr;  // how a socket has moved the object from its rest position
        const Animator* animator = nullptr;
        const ModelRenderer* dresser = nullptr;  // gives the material, highlight and flash
        const ModelRenderer* posed = nullptr;    // sockets ride on its parts
        int firstPose = 0;
        float opacity = 1;  // of the widgets above

        Mat4 ToWorld(const Object& object) const;
    };

    void Add(const Object& object, Context context);
    bool FindRide(const Socket& socket, const Context& context, Mat4& ride) const;
    void AddModel(const ModelRenderer& renderer, Context& context);
    MeshInstance& AddMesh(const Mesh& mesh, const Mat4& toWorld);
    void AddQuads(const Object& object, const Context& context);

    DrawList& _list;
    View _view;
};

/// The view of `DrawList::overlayQuads` on the present screen.
View OverlayView();

/// Every corner of the list's meshes as posed, for framing them.
std::vector<Vec3> MeshCorners(const DrawList& list);

}  // namespace Engine
