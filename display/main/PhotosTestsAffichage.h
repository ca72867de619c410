// The display test's pictures and menu-state lines. Qt-free.
//
//   const auto f = sortie.Fichier(NomPhoto(false, "1280", "ET_NOSELECTION", chemin));
//   PhotographierFenetre(fenetrePrincipale, f);   // a BMP of the window
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TWinControl;

// "<res>-<mode>-<path>.BMP", with "TOUT_" before it for the picture of
// all the program's windows.
std::string NomPhoto(bool tout, const std::string& resolution, const std::string& mode, const std::string& chemin);
// Paints the window at its size and writes it as a BMP file, unless the
// file exists already. Answers whether a file was written.
bool PhotographierFenetre(TWinControl* fenetre, const std::filesystem::path& fichier);
// The picture of several windows (the program's shown forms) in one BMP,
// each painted at its place within the rectangle that holds them all, on
// white; unless the file exists already. Answers whether a file was
// written.
bool PhotographierFenetres(const std::vector<TWinControl*>& fenetres, const std::filesystem::path& fichier);
// The program's forms shown now, in their order.
std::vector<TWinControl*> FenetresMontrees();
// The menu tracer's line for one item: "<path>\<mode>-<name>/<caption>/<visible>/<enabled>".
std::string LigneEtatMenu(const std::string& chemin, const std::string& mode, const std::string& nom,
                          const std::string& libelle, bool visible, bool actif);
