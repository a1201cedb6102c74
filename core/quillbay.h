#pragma once

#include <string_view>

// Calls into the advertising service's Java class. Each does nothing when the host lacks the method.
struct Quillbay_JniHelper {
  static constexpr std::string_view class_path = "com/quillbay/quillbaysdk";

  // The banner's height in pixels, read from the start of the host's text as a formatted int read does
  // (leading white space skipped, digits up to the first non-digit); 0 without a number or a method.
  static int Get_Banner_Height();
  static void Show_Banner_Bottom();
  static void Hide_Banner();
  static void Show_Banner();
  static void Show_BoxAD_Landscape_Right();
  static void Hide_BoxAD();
  static void Show_InterstitialAD();
  static void Show_interstitial_Cross_Promotion();
  static void Show_MoreGames();
};

namespace core {

// The banner height text read as a formatted input stream reads an int.
int read_banner_height(std::string_view text);

}  // namespace core
