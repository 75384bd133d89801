// Hooks drawing into the engine: the components that draw, the template loader's asset fields
// (sprites, atlases, materials, sprite sets) and the frame system that draws the scenes.
#pragma once

namespace eng {

class Engine;
class ComponentRegistry;

// Registers SpriteRenderer, SpriteMask, SortingGroup, ParticleSystem, ClipPlayer, SpriteLibrary
// and SpriteResolver, and lets templates name sprites ("Sprites/UI/x" or
// "SpriteAtlas/UI/Common:x"), atlases, materials and sprite sets by resource path.
void RegisterDrawingComponents(ComponentRegistry& registry);
// Makes Engine::Draw draw the active scene and the objects kept across loads.
void AttachDrawing(Engine& engine);

}  // namespace eng
