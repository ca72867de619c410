// What the timetable data ask of the display composition, the list support
// and the progress windows, as hooks with harmless defaults: the application
// fills them at start-up, tests with fakes. The data never call widgets.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A progress window titled `titre` that runs `etape` `nombre` times (once
// per element treated). Default: no window, the steps run.
using TFenetreProgressionHook =
    THook<void(const std::string& titre, Integer nombre, const std::function<void()>& etape)>;
extern TFenetreProgressionHook FenetreProgressionHook;
void FenetreProgression(const std::string& titre, Integer nombre, const std::function<void()>& etape);

// Display composition and list support.
struct TServicesAffichage {
  // The name of the sub-family of family `famille` (of a family kind) to
  // which the current element of that kind belongs; empty when none.
  THook<std::string(Cardinal famille, Integer genreFamille)> NomSousFamilleElement;
  // Resets the column tables of the lists to their catalogue (1 at base
  // opening).
  THook<void(Integer mode)> ReinitialiserColonnes;
  // The 1-based position of a column (list type, column key) in its list;
  // 0 when the catalogue lacks it.
  THook<Integer(Integer typeListe, const std::string& cle)> PositionColonne;
  // The list kind shown (1 = subjects) and the selection of a list kind.
  THook<Integer()> GenreListeCourant;
  THook<void(Integer genreListe, TypeTableIndices& selection)> SelectionDeListe;
  // The grid's place labels: the texts of the begin and of the end time of
  // a place of the day (0-based).
  THook<std::string(Integer place)> LibelleDebutPlace;
  THook<std::string(Integer place)> LibelleFinPlace;
  // The services display's work table: save and restore its current record.
  THook<void()> SauverPointeurServices, RestaurerPointeurServices;
  // The planning display choice's work table, created and freed with the
  // base's tables.
  THook<void()> CreerTableChoixAffichage, LibererTableChoixAffichage;
  // Sets the family displays' duration settings before a base is opened.
  THook<void()> InitialiserDureesFamilles;
  // Draws a cell's text with a site's mark (a small triangle in the site's
  // colour, before the text or after it) on a canvas of the widget layer.
  THook<void(void* canevas, Integer gauche, Integer haut, Integer droite, Integer bas,
             const std::string& texte, bool avecMarque, TColor couleur, bool marqueDAbord)>
      DessinerCelluleSite;
};
extern TServicesAffichage ServicesAffichage;
