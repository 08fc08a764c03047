/*
 * Lets regions of a model be recoloured at run time. Start takes working copies of the diffuse and
 * reflection maps and puts their outputs on the model's material. Update turns the mouse into a
 * click state, and a finished click runs Select, which goes from ray hit to layout pixel to layer
 * indices. OnGUI then edits the Mul of the layers those indices name and renders the copy again.
 * The Selected indices are the only link between picking and editing, with -1 meaning none.
 */
#include "tools/demos/in_game_usage_example.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"

ENGINE_REGISTER(InGameUsageExample)
void InGameUsageExample::Reflect(engine::TypeBuilder<InGameUsageExample>& t) {
    t.Field("Logo", &InGameUsageExample::Logo)
        .Field("DiffuseCompositeMap", &InGameUsageExample::DiffuseCompositeMap)
        .Field("ReflectionCompositeMap", &InGameUsageExample::ReflectionCompositeMap)
        .Field("Layout", &InGameUsageExample::Layout)
        .Field("EditorRect", &InGameUsageExample::EditorRect)
        .Field("model", &InGameUsageExample::model)
        .Field("logoImage", &InGameUsageExample::logoImage)
        .Field("maskPreview", &InGameUsageExample::maskPreview);
}

namespace {
// Compares the squared distance over all four channels, alpha included. The limit of 1e-10 means
// colours less than 0.00001 apart, so rounding passes while one 8-bit step, about 0.0039, does
// not.
bool SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void InGameUsageExample::Start() {
    if (DiffuseCompositeMap) {
        // Rendered before copying, because the copy's OutputTexture is used below without a render
        // of its own.
        if (!DiffuseCompositeMap->OutputTexture) DiffuseCompositeMap->Render();
        diffuse_ = DiffuseCompositeMap->Copy();
    }
    if (ReflectionCompositeMap) {
        if (!ReflectionCompositeMap->OutputTexture) ReflectionCompositeMap->Render();
        reflection_ = ReflectionCompositeMap->Copy();
    }
    // The layout is only read here, so it needs no working copy.
    if (Layout && !Layout->OutputTexture) Layout->Render();
    SelectedLayoutLayer = SelectedDiffuseLayer = -1;
    if (model && model->SharedMaterial()) {
        // Select later compares the hit material's main texture with this same output, so this
        // assignment is also what makes the model pickable.
        if (diffuse_) model->SharedMaterial()->SetMainTexture(diffuse_->OutputTexture.Get());
        if (reflection_) model->SharedMaterial()->SetTexture("_MetallicGlossMap", reflection_->OutputTexture.Get());
    }
    if (logoImage) logoImage->texture = Logo;
    if (maskPreview) maskPreview->gameObject->SetActive(false);
}

engine::Vector2 InGameUsageExample::PointerOnScreen() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    // The window's rect counts y from the top and the mouse from the bottom: on a screen 1080
    // high, a mouse y of 1000 becomes 80.
    return {mouse.x, static_cast<float>(engine::Screen::height) - mouse.y};
}

void InGameUsageExample::Update() {
    // Runs before the NeedSelect test, so a click is handled in the frame of its release, and the
    // mask preview below already shows the new region.
    TrackClick();
    if (NeedSelect == 2) Select();
    if (maskPreview) {
        const bool shown = Layout && SelectedLayoutLayer >= 0;
        maskPreview->gameObject->SetActive(shown);
        if (shown) maskPreview->texture = Layout->Layers[static_cast<size_t>(SelectedLayoutLayer)].Mask;
    }
}

void InGameUsageExample::TrackClick() {
    // Input over the window is left out, so working the sliders doesn't change the selection.
    if (EditorRect.Contains(PointerOnScreen())) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        NeedSelect = 1;
        pressedAt_ = engine::Input::MousePosition();
    } else if (engine::Input::GetMouseButton(0) && (engine::Input::MousePosition() - pressedAt_).Magnitude() > 1) {
        // Movement of more than one unit makes it a drag. The release then raises 0 to 1, short of
        // the 2 that Update waits for.
        NeedSelect = 0;
    }
    if (engine::Input::GetMouseButtonUp(0)) ++NeedSelect;
}

void InGameUsageExample::Select() {
    // Cleared before any test, so each early return below leaves nothing selected and the window
    // goes back to its hints.
    SelectedLayoutLayer = SelectedDiffuseLayer = SelectedReflectionLayer = -1;
    NeedSelect = 0;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !diffuse_ || !Layout || !Layout->OutputTexture) return;
    engine::RaycastHit hit;
    const engine::Vector2 mouse = engine::Input::MousePosition();
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0}), hit)) return;
    auto* renderer = hit.collider ? hit.collider->gameObject->GetComponent<engine::Renderer>() : nullptr;
    engine::Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    // Only a surface showing the diffuse copy's output counts, since the hit's texture coordinates
    // are about to be used on the layout picture.
    if (!material || material->MainTexture() != diffuse_->OutputTexture.Get()) return;
    const engine::Texture2D& layout = *Layout->OutputTexture;
    // Texture coordinates run from the bottom; the picture's rows from the top.
    const int x = std::clamp(static_cast<int>(hit.textureCoord.x * static_cast<float>(layout.Width())), 0, layout.Width() - 1);
    // The clamp covers a coordinate of exactly 1: with a height of 512 it gives 512, is held to
    // 511, and the flip below reads row 0.
    const int y = std::clamp(static_cast<int>(hit.textureCoord.y * static_cast<float>(layout.Height())), 0, layout.Height() - 1);
    const engine::Color picked = layout.GetPixel(x, layout.Height() - 1 - y).ToColor();
    // The layout's Mul colours act as region keys, so they need to differ; with two equal ones the
    // first layer wins.
    for (size_t i = 0; i < Layout->Layers.size(); ++i)
        if (SameColor(Layout->Layers[i].Mul, picked)) {
            SelectedLayoutLayer = static_cast<int>(i);
            break;
        }
    if (SelectedLayoutLayer < 0) return;
    const engine::Texture2D* mask = Layout->Layers[static_cast<size_t>(SelectedLayoutLayer)].Mask.Get();
    // Layers of different maps belong together when they use the same mask texture, not the same
    // index, so layout layer 2 may pair with diffuse layer 5. A missing map or mask match gives
    // -1, and the window leaves that section out.
    auto sharing = [mask](const CompositeMap* map) {
        if (!map) return -1;
        for (size_t i = 0; i < map->Layers.size(); ++i)
            if (map->Layers[i].Mask.Get() == mask) return static_cast<int>(i);
        return -1;
    };
    SelectedDiffuseLayer = sharing(diffuse_.get());
    SelectedReflectionLayer = sharing(reflection_.get());
}

void InGameUsageExample::OnGUI() {
    // The returned rect is stored because TrackClick tests the pointer against it.
    EditorRect = engine::Gui::Window(0, EditorRect, [this](int id) { OnEditorWindowGUI(id); }, "Editor");
}

void InGameUsageExample::OnEditorWindowGUI(int) {
    using engine::Gui;
    using engine::Rect;
    const float left = 8, width = EditorRect.width - 16;
    float y = 20;
    // Each label moves y down by 20, so the order of the calls is the layout of the window.
    auto label = [&](const std::string& text) {
        Gui::Label(Rect(left, y, width, 20), text);
        y += 20;
    };
    if (SelectedLayoutLayer < 0) {
        label("Click on model to select texture region");
        label("Drag - rotate");
        label("Scroll - zoom");
    }
    if (diffuse_ && SelectedDiffuseLayer >= 0) {
        CompositeMapLayer& layer = diffuse_->Layers[static_cast<size_t>(SelectedDiffuseLayer)];
        label("Diffuse");
        const bool down = Gui::RepeatButton(Rect(left, y, 24, 42), "-");
        float value[3] = {layer.Mul.r, layer.Mul.g, layer.Mul.b};
        for (int i = 0; i < 3; ++i) value[i] = Gui::HorizontalSlider(Rect(left + 28, y + 15.0f * i, width - 56, 12), value[i], 0, 1);
        const bool up = Gui::RepeatButton(Rect(left + width - 24, y, 24, 42), "+");
        // The buttons shift all three channels together by 0.01 per pass, held within 0 and 1, on
        // top of what the sliders returned.
        for (float& v : value) {
            if (down) v = std::max(0.0f, v - 0.01f);
            if (up) v = std::min(1.0f, v + 0.01f);
        }
        y += 48;
        const engine::Color colour{value[0], value[1], value[2], layer.Mul.a};
        // The map is rendered again only when a channel really changed. Alpha comes straight from
        // the layer, so it needs no comparison.
        if (colour.r != layer.Mul.r || colour.g != layer.Mul.g || colour.b != layer.Mul.b) {
            layer.Mul = colour;
            diffuse_->Render();
        }
    }
    if (reflection_ && SelectedReflectionLayer >= 0) {
        CompositeMapLayer& layer = reflection_->Layers[static_cast<size_t>(SelectedReflectionLayer)];
        label("Metallic");
        const float metallic = Gui::HorizontalSlider(Rect(left, y, width, 12), layer.Mul.r, 0, 1);
        y += 16;
        label("Smoothness");
        const float smoothness = Gui::HorizontalSlider(Rect(left, y, width, 12), layer.Mul.a, 0, 1);
        // Metallic fills red, green and blue alike and smoothness goes to alpha; the metallic
        // slider reads its value back from red.
        const engine::Color colour{metallic, metallic, metallic, smoothness};
        if (colour.r != layer.Mul.r || colour.g != layer.Mul.g || colour.b != layer.Mul.b || colour.a != layer.Mul.a) {
            layer.Mul = colour;
            reflection_->Render();
        }
    }
}
