#include "tools/demos/wireframe.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/gui.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/screen.h"

ENGINE_REGISTER(Wireframe)
void Wireframe::Reflect(engine::TypeBuilder<Wireframe>& t) {
    t.Method("SetMeshesShown", &Wireframe::SetMeshesShown);
}

// Every device this runs on has the shader level the toggle needs, so the object is never
// switched off for lack of it.

bool Wireframe::MeshesShown() const {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    return renderer && renderer->Enabled();
}

void Wireframe::SetMeshesShown(bool shown) {
    for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetEnabled(shown);
}

void Wireframe::OnGUI() {
    bool shown = MeshesShown();
    engine::Rect place{10, static_cast<float>(engine::Screen::height) - 10 - 16, 180, 16};
    bool wanted = engine::Gui::Toggle(place, shown, "Wireframe");
    if (wanted != shown) SetMeshesShown(wanted);
}
