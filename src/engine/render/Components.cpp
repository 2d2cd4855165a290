/*
 * Registers five render components by class and lists the content fields of MeshRenderer and
 * Light, each handed to the visitor by reference under its content name.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/EnabledField.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

namespace mv {

MV_REGISTER_COMPONENT(MeshRenderer);
MV_REGISTER_COMPONENT(Light);
MV_REGISTER_COMPONENT(RenderSettings);
MV_REGISTER_COMPONENT(BlobShadow);
MV_REGISTER_COMPONENT(TextMesh);

void MeshRenderer::Fields(FieldVisitor& v) {
  // The switch goes through EnabledField rather than a plain reference, so a changed value reaches
  // SetEnabled.
  EnabledField(v, *this);
  v("mesh", mesh);
  v("color", color);
  v("texture", texture);
  v("textureScale", textureScale);
  v("emission", emission);
  v("shadow", shadow);
}

void Light::Fields(FieldVisitor& v) {
  EnabledField(v, *this);
  v("kind", kind);
  v("color", color);
  v("intensity", intensity);
  v("range", range);
  v("spotAngle", spotAngle);
}

}  // namespace mv
