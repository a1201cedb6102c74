/*
 * Forwards advertising requests to the host's Java class through core::call_host, by method name
 * and JNI signature. The show and hide requests take and return nothing, so they share one helper;
 * the banner height comes back as text and is parsed here.
 */
#include "core/quillbay.h"

#include <sstream>
#include <string>

#include "core/host_call.h"

namespace {

void call_void(std::string_view method) { core::call_host(Quillbay_JniHelper::class_path, method, "()V"); }

}  // namespace

int Quillbay_JniHelper::Get_Banner_Height() {
  auto text = core::call_host(class_path, "Get_Banner_Height", "()Ljava/lang/String;");
  return text ? core::read_banner_height(*text) : 0;
}

void Quillbay_JniHelper::Show_Banner_Bottom() { call_void("Show_Banner_Bottom"); }
// The quoted name must match the Java method and can differ from the C++ one, in case as here or
// in wording.
void Quillbay_JniHelper::Hide_Banner() { call_void("hide_Banner"); }
void Quillbay_JniHelper::Show_Banner() { call_void("Show_Banner"); }
void Quillbay_JniHelper::Show_BoxAD_Landscape_Right() { call_void("Show_Box_Landscape_Right"); }
void Quillbay_JniHelper::Hide_BoxAD() { call_void("Hide_Box"); }
void Quillbay_JniHelper::Show_InterstitialAD() { call_void("Show_Interstitial_AD"); }
void Quillbay_JniHelper::Show_interstitial_Cross_Promotion() { call_void("Show_Cross_Full_AD"); }
void Quillbay_JniHelper::Show_MoreGames() { call_void("Show_More_Games"); }

namespace core {

int read_banner_height(std::string_view text) {
  std::istringstream in{std::string(text)};
  int height = 0;
  in >> height;
  // A failed read leaves 0, so "abc" gives 0, while "50px" gives 50.
  return height;
}

}  // namespace core
