// Pages that other folders add to ui_gallery. A folder's gallery/ sub-folder
// (compiled into ui_gallery by that folder's CMakeLists.txt, never into its
// library) registers each page with a static TGalleryPage; ui_gallery builds
// its own pages, then the registered ones in name order. Qt-free.
//
// ui_gallery <folder> renders sample forms to PNG (tested with pngcheck); the
// test programs dump what they draw when QUILLON_DUMP_PNG names a folder. An
// interface folder adds its own pages from its gallery/ sub-folder (never part
// of its library: quillon_library leaves gallery/ out), each registered with a
// static TGalleryPage and compiled into ui_gallery by the folder's
// CMakeLists.txt.
#pragma once

#include <string>

class TWinControl;

using TGalleryBuild = void (*)();

struct TGalleryPage {
  TGalleryPage(const char* name, TGalleryBuild build);
};

// Writes what the form (or any window: a hint) shows to <folder>/<name>.png
// (and a copy magnified three times); pixels outside the window region are
// transparent.
void SaveGalleryForm(TWinControl* f, const std::string& name);
