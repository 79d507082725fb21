#include "Engine/Render/Gl/ShadowMap.h"

#include "Engine/Render/Gl/GlState.h"
#include "Engine/Render/SunView.h"

namespace Engine::Gl {

ShadowMap::ShadowMap() {
  glBindTexture(GL_TEXTURE_2D, _depth.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SunView::kMapSize, SunView::kMapSize);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
}

void ShadowMap::BindForCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
  glViewport(0, 0, SunView::kMapSize, SunView::kMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay clear, and so all that lies beyond the map is in the sun.
  glScissor(1, 1, SunView::kMapSize - 2, SunView::kMapSize - 2);
}

}  // namespace Engine::Gl
