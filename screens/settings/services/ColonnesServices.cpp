// The services lists' columns: the columns of each kind, their two-row
// titles, the cells coloured by the row's level, the teachers' totals line,
// the column catalogue applied, the widths, and the sub-family columns.
#include <algorithm>
#include <cstring>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/SupColonControles.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/services/FicheServices.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/settings/ColonnesServicesVue.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace {

// What a cell shows.
enum GenreCellule : Integer {
  // The kind is bound to a column when the column is built and handed to DessinerCellule at each
  // paint. CellulePlacee is the single column of placed time; CelluleOuvres and CelluleFeries
  // replace it as a pair when public holidays are counted apart.
  CelluleRubrique, CelluleMatiere, CelluleEntite, CellulePlacee, CelluleOuvres, CelluleFeries, CelluleNonPlaces,
  CellulePonderee, CelluleTotale, CelluleApport, CelluleEcart
};

const TValeursParametresUtilisateur& Preferences() { return ParametresUtilisateur()->Valeurs(); }

// The columns of a kind: key, cell, design width.
struct TColonneServices {
  const char* Cle;
  Integer Cellule;
  Integer Largeur;
};

const char* const SuffixesGenre[] = {"SM", "SP", "SC", "SS"};

// The suffix follows the list on display, the mask keeping the index within the four suffixes:
// with ::ListeServices at 1, "ColFamille" gives "ColFamilleSP".
std::string Cle(const char* racine) { return std::string(racine) + SuffixesGenre[::ListeServices & 3]; }

// The entity kind (OrdreEntitesServices) a name column shows.
Byte GenreEntiteDeCle(const std::string& cle) {
  // Only the start of the key is tested, so one line serves the four suffixes. 0 stands for a key
  // that names no entity column.
  if (cle.rfind("ColMatiere", 0) == 0) return 2;
  if (cle.rfind("ColProfesseur", 0) == 0) return 3;
  if (cle.rfind("ColDiplome", 0) == 0) return 4;
  if (cle.rfind("ColSalle", 0) == 0) return 5;
  return 0;
}

// A null list or one without skin data falls back to the olive set, so the painters get a palette
// in either case.
TJeuxCouleurs Schema(TQSSkinListe* l) {
  return l && l->AvecDonneesSkin() ? JeuDeSkin(l->GetQSSkinData()) : JeuCouleurs(JeuCouleursOlive);
}

// An index outside the palette gives white. The sign is tested before the cast, which would turn a
// negative index into a huge one.
TColor CouleurSchema(TQSSkinListe* l, Integer i) {
  const TJeuxCouleurs j = Schema(l);
  return i >= 0 && std::size_t(i) < j.Couleurs.size() ? j.Couleurs[std::size_t(i)] : clWhite;
}

std::string TitreCatalogue(const std::string& cle) {
  TGardeColonne garde;
  // The title is copied while the catalogue still stands on the column found and the guard is
  // still alive. A key without an entry is returned as its own title.
  const std::string t = TrouverColonne(ListeCatalogueServices(), cle) ? TitreLongColonne() : cle;
  return t;
}

// The names of a family's sub-families, in the sub-families' order.
std::vector<std::string> NomsSousFamilles(Cardinal famille) {
  // The walk over the sub-families depends on the family just read, hence the read first and the
  // guards on both units. A family that can't be read gives an empty list. The order counts:
  // callers take the first name to form the key of the family's catalogue entry.
  std::vector<std::string> noms;
  TGardePosition gardeFamille(UniteFamilles);
  TGardePosition gardeSousFamille(UniteSousFamilles);
  if (!XiLire(Familles(), famille)) return noms;
  PourChaqueSousFamille([&] {
    noms.push_back(NomSousFamille());
    return false;
  });
  return noms;
}

// The family kind the sub-family columns of the current list come from.
Byte GenreFamillesColonnes() { return ::ListeServices == 1 && RubriquesServicesEnseignants == 2 ? 2 : 0; }

}  // namespace

// Gives 16, 18, 20 or 22 for lists 0 to 3. The sub-family methods write 18 and 20 out themselves
// for lists 1 and 2, so a change of numbering must be made there too.
Byte ListeCatalogueServices() { return Byte(16 + 2 * (::ListeServices & 3)); }

// --- building --------------------------------------------------------------------------------------

void TFicheAffichageServices::ConstruireColonnesServices() {
  if (!ServicesActifs) return;
  const TValeursParametresUtilisateur& p = Preferences();
  LabelAu->SetCaption(TraduireCle(CleLabelAuServices(p.DomaineTravail)));
  // A selection of its own (requests of the extraction dialog) is told
  // first.
  LabelDetail->SetCaption((SelectionServicesPersonnalisee() ? TraduireCle("EcrAffServicesPersonnalise") : std::string()) +
                          " " +
                          TraduireCle(p.ServicesCoursExtraitsSeulement ? "EcrAffServicesAPartirCoursExtraits"
                                                                       : "EcrAffServicesAPartirTousCours"));
  // The list is hidden while its columns are removed and added, and gets its earlier visibility
  // back at the very end, so a list that was hidden stays hidden.
  const bool visible = ListeServices->Visible();
  ListeServices->SetVisible(false);
  ListeServices->SupprimerColonnes();
  ListeServices->SetRowCount(2);
  ListeServices->SetFixedRows(2);
  ListeServices->SetFixedCols(0);
  PanelTitreService->SetCaption(TraduireCle("EcrAffServicesDecomptesHoraires"));
  const Byte liste = ::ListeServices & 3;
  // List 3 never splits the placed time, whatever the preference says; the same test is repeated
  // when the catalogue is applied and when the titles are painted.
  const bool feries = p.CompterJoursFeries && liste != 3;
  std::vector<TColonneServices> colonnes;
  // Adds one column with its title painter, cell painter and click. The inner functions outlive
  // this method, so they capture only the form and, by value, the kind of cell; a reference to a
  // local would dangle at the first paint. A click toggles the row and sets continuer to false.
  auto ajouter = [&](const std::string& cle, Integer cellule, Integer largeur = 75) {
    ListeServices->AjouterColonne(
        cle, largeur,
        [this](TOWKCustomList* l, Integer c, Integer r, TListOWKDrawState, TRect& rect) { DessinerTitre(l, c, r, rect); },
        nullptr,
        [this, cellule](TOWKCustomList* l, Integer c, Integer r, TListOWKDrawState, TRect& rect) {
          DessinerCellule(l, c, r, rect, cellule);
        },
        [this](TOWKCustomList*, Integer, Integer r, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          BasculerLigne(r);
        });
  };
  ajouter(Cle("ColFamille"), CelluleRubrique);
  // Adds the placed time as two columns of 75 or one of 150, so the design width is the same
  // either way. The first column has the same key in both layouts, which is why both branches
  // rewrite its catalogue titles: otherwise the title of the previous preference would stay on the
  // rebuilt column.
  auto placees = [&] {
    const std::string placee = Cle("ColDureeEnseignee"), ferie = Cle("ColDureeSurFeries");
    TGardeColonne garde;
    if (feries) {
      ajouter(placee, CelluleOuvres);
      if (TrouverColonne(ListeCatalogueServices(), placee)) {
        EcrireChaineCourte(TableColonnes->TitreCourt, 8, TraduireCle("SupColonSurOuvresC").substr(0, 8));
        EcrireChaineCourte(TableColonnes->TitreLong, 21, TraduireCle("SupColonSurOuvresL").substr(0, 20));
        XiModifier(TableColonnes);
      }
      ajouter(ferie, CelluleFeries);
      ModifierOptionColonne(ListeCatalogueServices(), ferie, false, OptionColonneOptionnelle);
    } else {
      ajouter(placee, CellulePlacee, 150);
      if (TrouverColonne(ListeCatalogueServices(), placee)) {
        EcrireChaineCourte(TableColonnes->TitreCourt, 8, TraduireCle("SupConstPlacés2").substr(0, 8));
        EcrireChaineCourte(TableColonnes->TitreLong, 21, TraduireCle("SupConstPlacés2").substr(0, 20));
        XiModifier(TableColonnes);
      }
    }
    ModifierOptionColonne(ListeCatalogueServices(), placee, false, OptionColonneOptionnelle);
  };
  switch (liste) {
    case 0:
      if (p.ServicesAfficherColonneMatiere) ajouter("ColMatiereSM", CelluleMatiere);
      ajouter("ColProfesseurSM", CelluleEntite);
      ajouter("ColDiplomeSM", CelluleEntite);
      placees();
      ajouter("ColDureeNonPlacesSM", CelluleNonPlaces);
      ajouter("ColDureePondereeSM", CellulePonderee);
      ajouter("ColDureeTotaleSM", CelluleTotale);
      break;
    case 1:
      ajouter("ColProfesseurSP", CelluleEntite);
      ajouter("ColMatiereSP", CelluleMatiere);
      ajouter("ColDiplomeSP", CelluleEntite);
      placees();
      ajouter("ColDureeNonPlacesSP", CelluleNonPlaces);
      ajouter("ColDureePondereeSP", CellulePonderee);
      ajouter("ColDureeTotaleSP", CelluleTotale);
      ajouter("ColApportSP", CelluleApport);
      ajouter("ColEcartApportSP", CelluleEcart);
      break;
    case 2:
      ajouter("ColDiplomeSC", CelluleEntite);
      ajouter("ColMatiereSC", CelluleMatiere);
      ajouter("ColProfesseurSC", CelluleEntite);
      placees();
      ajouter("ColDureeNonPlacesSC", CelluleNonPlaces);
      ajouter("ColDureeTotaleSC", CelluleTotale);
      break;
    // The mask leaves only list 3 for this branch. It adds its placed column directly instead of
    // through placees, in keeping with the holiday split being off for this list.
    default:
      ajouter("ColSalleSS", CelluleEntite);
      ajouter("ColMatiereSS", CelluleMatiere);
      ajouter("ColProfesseurSS", CelluleEntite);
      ajouter("ColDiplomeSS", CelluleEntite);
      ajouter("ColDureeEnseigneeSS", CellulePlacee);
      ajouter("ColNonPlacesSS", CelluleNonPlaces);
      ajouter("ColDureeTotaleSS", CelluleTotale);
      break;
  }
  // The totals are emptied for every list but filled only for list 1. This must come before
  // AjouterColonnesFamilles, which appends the sub-family totals to the same control.
  ListeTotaux->SupprimerColonnes();
  ListeTotaux->SetFixedCols(0);
  ListeTotaux->SetFixedRows(0);
  if (liste == 1) {
    // The keys are those of the main list, so one catalogue entry can set the width and display of
    // a column and of its total together.
    for (const char* c : {"ColDureeEnseigneeSP", "ColDureeSurFeriesSP", "ColDureeNonPlacesSP", "ColDureePondereeSP",
                          "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP"}) {
      if (std::string(c) == "ColDureeSurFeriesSP" && !feries) continue;
      ListeTotaux->AjouterColonne(c, 75, nullptr, nullptr,
                                  [this](TOWKCustomList* l, Integer col, Integer r, TListOWKDrawState, TRect& rect) {
                                    DessinerTotal(l, col, r, rect);
                                  },
                                  nullptr);
    }
    ListeTotaux->SetRowCount(1);
  }
  if (liste == 2 || (liste == 1 && RubriquesServicesEnseignants != 0))
    AjouterColonnesFamilles(GenreFamillesColonnes(), ListeServices->ColCount());
  // Counted once AjouterColonnesFamilles has created the missing entries. A new entry lacks the
  // shown option, so it adds nothing to the count and does not by itself fix the first four
  // columns.
  const bool sousFamilles = NombreColonnesSousFamillesServices() > 0;
  if (sousFamilles && (liste == 1 || liste == 2)) ListeServices->SetFixedCols(4);
  TVueColonnesServices vue;
  ReglerVueTotauxServices(liste, vue);
  controles_.Appliquer(vue);
  // Applied last because it only touches columns that the lists already have: a key not yet added
  // would be passed over.
  AppliquerCatalogueServices();
  ListeServices->SetVisible(visible);
}

// --- sub-family columns --------------------------------------------------------------------------------

bool TFicheAffichageServices::AjouterColonnesFamilles(Byte genreFamille, Integer p0) {
  // Returns true when at least one column was added, and false without changing anything when one
  // of the three tables is missing.
  if (!Familles() || !SousFamilles() || !TableColonnes) return false;
  Integer compteur = p0;
  const Byte liste = ::ListeServices == 1 ? 18 : 20;
  // The families are gathered before anything is added, so the reads of sub-families and the
  // catalogue insertions below happen outside the walk over the families.
  std::vector<std::pair<Cardinal, std::string>> familles;
  PourChaqueFamilleDeGenre(genreFamille, [&] {
    familles.emplace_back(XiNumeroCourant(Familles()), NomFamille());
    return false;
  });
  for (const auto& [famille, nom] : familles) {
    std::vector<std::string> sousFamilles = NomsSousFamilles(famille);
    // A family without sub-families has no column, and its entry could not be formed: the key
    // below takes the first sub-family's name.
    if (sousFamilles.empty()) continue;
    for (const std::string& sf : sousFamilles) {
      const std::string cle = CleColonneSousFamille(nom, sf);
      ListeServices->AjouterColonne(
          cle, 75,
          [this](TOWKCustomList* l, Integer c, Integer r, TListOWKDrawState, TRect& rect) {
            DessinerTitreSousFamille(l, c, r, rect);
          },
          nullptr,
          [this](TOWKCustomList* l, Integer c, Integer r, TListOWKDrawState, TRect& rect) {
            DessinerSousFamille(l, c, r, rect);
          },
          [this](TOWKCustomList*, Integer, Integer r, bool& continuer, TypeToucheDeValidation&) {
            continuer = false;
            BasculerLigne(r);
          });
      // The total has the same key as the column, which lets DessinerTotal find its value and lets
      // the family's entry show or hide both.
      if (::ListeServices == 1)
        ListeTotaux->AjouterColonne(cle, 75, nullptr, nullptr,
                                    [this](TOWKCustomList* l, Integer col, Integer r, TListOWKDrawState, TRect& rect) {
                                      DessinerTotal(l, col, r, rect);
                                    },
                                    nullptr);
    }
    // The family's entry: listed, editable, movable, not shown at first;
    // an entry already there keeps the user's choice (unique key).
    TGardeColonne garde;
    // The whole record is cleared first, so a field not set below holds zero and not what was left
    // by the column read before.
    std::memset(TableColonnes, 0, sizeof(TypeColonneListe));
    TableColonnes->Liste = liste;
    // One entry stands for the whole family, under the key of its first sub-family. With
    // sub-families A and B there are two columns but a single entry, keyed on A;
    // AppliquerCatalogueServices extends its display option to both through the common prefix.
    EcrireChaineCourte(TableColonnes->Cle, 30, CleColonneSousFamille(nom, sousFamilles.front()));
    TableColonnes->Options = OptionColonneDisponible | OptionColonneEditable | OptionColonneOptionnelle;
    EcrireChaineCourte(TableColonnes->TitreCourt, 8, nom.substr(0, 5));
    EcrireChaineCourte(TableColonnes->TitreLong, 21, nom.substr(0, 21));
    TableColonnes->Position = Cardinal(compteur);
    TableColonnes->Famille = famille;
    for (Integer& l : TableColonnes->Largeurs) l = 75;
    XiAjouter(TableColonnes);
    garde.Restaurer();
    // The next family starts after all the columns of this one: from position 10, a family of
    // three sub-families leaves the next one at 13.
    compteur += Integer(sousFamilles.size());
  }
  MemoriserPositionsColonnes(ListeServices);
  return compteur != p0;
}

Integer TFicheAffichageServices::NombreColonnesSousFamillesServices() {
  // List 1 has sub-family columns only when its headings are in use, list 2 has them regardless,
  // and lists 0 and 3 have none.
  if (::ListeServices == 1 && RubriquesServicesEnseignants == 0) return 0;
  if (::ListeServices != 1 && ::ListeServices != 2) return 0;
  if (!Familles() || !SousFamilles() || !TableColonnes) return 0;
  Integer n = 0;
  const Byte liste = ::ListeServices == 1 ? 18 : 20;
  TGardeColonne garde;
  PourChaqueFamilleDeGenre(GenreFamillesColonnes(), [&] {
    const std::vector<std::string> sf = NomsSousFamilles(XiNumeroCourant(Familles()));
    // The order of the tests matters: the first name exists only if the list isn't empty, and the
    // options belong to the right column only once it has been found. A shown family counts for
    // all its sub-families: families of 3 and 2 with only the first shown give 3.
    if (!sf.empty() && TrouverColonne(liste, CleColonneSousFamille(NomFamille(), sf.front())) &&
        (TableColonnes->Options & OptionColonneAffichee))
      n += Integer(sf.size());
    return false;
  });
  return n;
}

// --- the catalogue ------------------------------------------------------------------------------------

void TFicheAffichageServices::AppliquerCatalogueServices() {
  if (!TableColonnes) return;
  const Byte liste = ListeCatalogueServices();
  const TValeursParametresUtilisateur& p = Preferences();
  const bool feries = p.CompterJoursFeries && ::ListeServices != 3;
  // The panel is hidden while columns move and change width, then shown at the end whatever its
  // state was before.
  PanelServices->SetVisible(false);
  TGardeColonne garde;
  // The entry numbers are collected in order of position before any is processed, because the
  // second loop rewrites records and would disturb a walk in progress. The walk ends at the first
  // entry of another list. Keeping the order also means that columns are moved from the lowest
  // position up.
  std::vector<Cardinal> entrees;
  TrouverColonneAPosition(liste, 0);
  while (XiStatut > 0 && TableColonnes->Liste == liste) {
    entrees.push_back(XiNumeroCourant(TableColonnes));
    XiSuivant(TableColonnes, IndexColonnesPosition);
  }
  // Widths are stored by width step, and a step above 6 uses the width of step 6.
  const Integer pas = std::min<Integer>(IndexPasLargeur, 6);
  for (Cardinal n : entrees) {
    if (!XiLire(TableColonnes, n)) continue;
    const std::string cle = CleColonne();
    if (TableColonnes->Famille != 0) {
      // The slash ends the family's name, so a family called "Art" doesn't also catch the columns
      // of "Arts". Only the display of these columns is set here; their width and place are left
      // alone.
      const std::string prefixe = PrefixeCleColonne(cle) + "/";
      const bool affichee = TableColonnes->Options & OptionColonneAffichee;
      for (TQSSkinListe* l : {ListeServices, ListeTotaux})
        for (Integer c = 1; c <= l->NombreColonnes(); ++c)
          if (l->NomColonne(c).rfind(prefixe, 0) == 0) l->SetColonneAffichee(l->NomColonne(c), affichee);
      continue;
    }
    if (EstColonneBidon()) continue;
    // A reference into the current record: the changes below go straight into it, XiModifier saves
    // them, and the flags applied to the lists are the adjusted ones.
    Byte& o = TableColonnes->Options;
    // Only the availability follows the preference. The shown option is kept, so the user's choice
    // returns when holidays are counted again; meanwhile the column stays hidden because affichee
    // also requires disponible.
    if (cle.rfind("ColDureeSurFeries", 0) == 0) o = feries ? (o | OptionColonneDisponible) : (o & ~OptionColonneDisponible);
    if (cle == "ColComposanteSC") o &= Byte(~(OptionColonneDisponible | OptionColonneAffichee));
    // Here both options follow the preference, so the preference overrides a choice made in the
    // column list.
    if (cle == "ColMatiereSM")
      o = p.ServicesAfficherColonneMatiere ? (o | OptionColonneDisponible | OptionColonneAffichee)
                                           : (o & ~(OptionColonneDisponible | OptionColonneAffichee));
    XiModifier(TableColonnes);
    const Integer position = Integer(TableColonnes->Position);
    const bool disponible = o & OptionColonneDisponible, affichee = (o & OptionColonneAffichee) && disponible;
    if (ListeServices->NumeroColonne(cle) >= 0) {
      ListeServices->SetLargeurColonneParNom(cle, TableColonnes->Largeurs[pas]);
      ListeServices->DeplacerColonne(cle, position);
      ListeServices->SetColonneAffichable(cle, disponible);
      ListeServices->SetColonneAffichee(cle, affichee);
      ListeServices->SetColonneEditable(cle, o & OptionColonneEditable);
    }
    if (::ListeServices == 1 && ListeTotaux->NumeroColonne(cle) >= 0) {
      ListeTotaux->SetLargeurColonneParNom(cle, TableColonnes->Largeurs[pas]);
      // The totals have no counterpart for the four leading columns, hence the shift: position 6
      // in the main list becomes 2, and anything up to 4 becomes 0.
      ListeTotaux->DeplacerColonne(cle, position > 4 ? position - 4 : 0);
      ListeTotaux->SetColonneAffichee(cle, affichee);
    }
  }
  garde.Restaurer();
  // These moves come after the loop, which places each column by its stored position and would
  // undo them. The subject column goes right after the heading and the holiday column right after
  // the placed time, whatever the catalogue says.
  if (::ListeServices == 0 && p.ServicesAfficherColonneMatiere)
    ListeServices->DeplacerColonne("ColMatiereSM", ListeServices->PositionColonne("ColFamilleSM") + 1);
  if (feries) {
    const std::string placee = Cle("ColDureeEnseignee"), ferie = Cle("ColDureeSurFeries");
    ListeServices->DeplacerColonne(ferie, ListeServices->PositionColonne(placee) + 1);
  }
  PanelServices->SetVisible(true);
  // Memorised only now, so that the forced moves above are included.
  MemoriserPositionsColonnes(ListeServices);
  PanelBtnPopup2->SetVisible(false);
}

Integer TFicheAffichageServices::AjusterLargeursServices(Integer largeur) {
  // Reapplying the catalogue first brings the stored widths back. Without it, each resize would
  // add its share to columns already widened by the one before.
  AppliquerCatalogueServices();
  const Integer total = ListeServices->LargeurTotale();
  if (total < largeur) {
    Integer n = ::ListeServices == 3 ? 5 : 4;
    if (::ListeServices == 0 && !Preferences().ServicesAfficherColonneMatiere) --n;
    // The free width is shared equally by whole division: 900 pixels for columns totalling 700
    // give 50 to each of 4. A remainder stays unused, and columns already as wide as the panel are
    // left as they are.
    const Integer plus = (largeur - total) / n;
    for (Integer position = 1; position <= n; ++position) {
      const Integer c = ListeServices->NumeroColonneAffichee(position + 1);
      if (c >= 0) ListeServices->SetLargeurColonne(c, ListeServices->LargeurColonne(c) + plus);
    }
  }
  return ListeServices->LargeurTotale();
}

void TFicheAffichageServices::PanelServiceResize() {
  const Integer largeurPanneau = PanelServices->Width();
  // The list is never wider than its panel; when the columns need more, the width stops at the
  // panel's.
  const Integer w = std::min(AjusterLargeursServices(largeurPanneau), largeurPanneau);
  const Integer haut = PanelTitreService->Height() + 6;
  const bool sousFamilles = NombreColonnesSousFamillesServices() > 0;
  if (::ListeServices == 1) {
    const Integer hTotaux = ListeTotaux->Height();
    // The main list gives up the height of the totals line, which is placed just under it with one
    // pixel of overlap.
    ListeServices->SetBounds(0, haut, w, PanelServices->Height() - haut - hTotaux);
    Integer x = 4;
    for (Integer position = 1; position <= 4; ++position) {
      const Integer c = ListeServices->NumeroColonneAffichee(position + 1);
      if (c >= 0) x += ListeServices->LargeurColonne(c);
    }
    LabelTotaux->SetLeft(std::max(0, x - 6 - LabelTotaux->Width()));
    LabelTotaux->SetTop(ListeServices->Top() + ListeServices->Height() + 5);
    ListeTotaux->SetBounds(x, ListeServices->Top() + ListeServices->Height() - 1,
                           std::max(0, w - TQSSkinListe::HauteurAscenseur() - x - 3), hTotaux);
    // Set again at each resize, since showing or hiding a family changes the count without the
    // columns being rebuilt.
    ListeServices->SetFixedCols(sousFamilles ? 4 : 0);
  } else {
    ListeServices->SetBounds(0, haut, w, PanelServices->Height() - haut);
    if (::ListeServices == 2) ListeServices->SetFixedCols(sousFamilles ? 4 : 0);
  }
  // The family button at the bottom-left corner of the heading column's
  // title; the weighting button likewise on the teachers' weighted column.
  const Integer basTitre = ListeServices->Top() + ListeServices->HauteurLigne(0) + ListeServices->HauteurLigne(1);
  PanelBtnPopup1->SetBounds(ListeServices->Left() + 1, basTitre - 21 + 1, 21, 21);
  TVueColonnesServices vue;
  ReglerVueBoutonPondere(::ListeServices,
                         ::ListeServices == 1 && ListeServices->ColonneAffichee("ColDureePondereeSP"), vue);
  // The button is placed only when it will be shown, since its left edge is taken from the
  // weighted column, which may be hidden.
  if (vue.PanelBtnPopup2.Visible)
    PanelBtnPopup2->SetBounds(ListeServices->Left() + ListeServices->PositionXColonne("ColDureePondereeSP") + 1,
                              basTitre - 21 + 1, 21, 21);
  controles_.Appliquer(vue);
  PlacerBoutonInverser();
}

void TFicheAffichageServices::PlacerBoutonInverser() {
  // Only the second of the two exchangeable columns is needed: the widths of the shown columns
  // before it lead to its left edge, and the button is then set back to sit across that edge.
  const auto [premiere, seconde] = ColonnesEntitesInversees(::ListeServices, Preferences().ServicesAfficherColonneMatiere);
  (void)premiere;
  Integer x = 2;
  for (Integer position = 0; position < seconde; ++position) {
    const Integer c = ListeServices->NumeroColonneAffichee(position + 1);
    if (c >= 0) x += ListeServices->LargeurColonne(c) + 2;
  }
  PanelBtnInverser->SetBounds(x - (::ListeServices == 3 ? 16 : 15), ListeServices->Top() + 12, 21, 21);
}

// --- painting -------------------------------------------------------------------------------------------

void TFicheAffichageServices::DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const std::string cle = ListeServices->NomColonne(ListeServices->NumeroColonneAffichee(col + 1));
  // Both title rows make one zone; each row's call paints its own part.
  canvas->FillRect(rect);
  // The zone is rebuilt identically from either row: with rows of 17, the call for row 1 at 47
  // goes back up to 30, and both calls end at 64. A text centred in it therefore joins up across
  // the rows.
  TRect zone = rect;
  if (row == 1) zone.Top -= liste->HauteurLigne(0);
  zone.Bottom = zone.Top + liste->HauteurLigne(0) + liste->HauteurLigne(1);
  canvas->Font()->SetStyle({fsBold});
  std::string titre = TitreCatalogue(cle);
  if (cle.rfind("ColFamille", 0) == 0) {
    const Byte genre = GenreFamilleServices();
    if (Familles() && SousFamilles()) {
      // Finding the family shown moves the table's position, hence the guard. If there is no
      // family of that rank, the catalogue title stays.
      TGardePosition garde(UniteFamilles);
      if (AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre)) titre = NomFamille();
    }
  }
  Integer marge = 2;
  if (cle == "ColDureePondereeSP") {
    titre = TraduireCle(NomPonderationService ? "EcrAffServicesPond" : "EcrAffServicesEcartP");
    // This title shares its column with the button placed by PanelServiceResize. The margin also
    // counts in the test of fit below: a column of 75 leaves 59 pixels for the text instead of 71.
    marge = 8;
  }
  TRect haut = zone, bas = zone;
  haut.Bottom = zone.Top + liste->HauteurLigne(0);
  bas.Top = haut.Bottom;
  if (cle == "ColApportSP" || cle == "ColEcartApportSP") {
    DessinerTexteCellule(canvas, haut, 2, DT_CENTER | DT_VCENTER, TraduireCle("SupConstApport1"), 0);
    DessinerTexteCellule(canvas, bas, 2, DT_CENTER | DT_VCENTER,
                         TraduireCle(cle == "ColApportSP" ? "SupConstDurée" : "SupConstEcart1"), 0);
    return;
  }
  const bool feries = Preferences().CompterJoursFeries && ::ListeServices != 3;
  // Both columns of the split carry the common word in the upper row and their own catalogue
  // title, written when the columns were built, in the lower one.
  if (feries && (cle.rfind("ColDureeEnseignee", 0) == 0 || cle.rfind("ColDureeSurFeries", 0) == 0)) {
    DessinerTexteCellule(canvas, haut, 2, DT_CENTER | DT_VCENTER, TraduireCle("SupConstPlacés2"), 0);
    DessinerTexteCellule(canvas, bas, 2, DT_CENTER | DT_VCENTER, titre, 0);
    return;
  }
  const bool tient = canvas->TextWidth(titre) <= zone.Right - zone.Left - 2 * marge;
  // A title kept whole comes back in Haut and is centred over both rows; otherwise Haut and Bas
  // each fill their own row.
  const TTitreServices t = DecouperTitreServices(titre, tient);
  if (t.SurDeuxRangees) {
    DessinerTexteCellule(canvas, zone, marge, DT_CENTER | DT_VCENTER, t.Haut, 0);
  } else {
    DessinerTexteCellule(canvas, haut, marge, DT_CENTER | DT_VCENTER, t.Haut, 0);
    DessinerTexteCellule(canvas, bas, marge, DT_CENTER | DT_VCENTER, t.Bas, 0);
  }
}

void TFicheAffichageServices::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect,
                                             Integer genreCellule) {
  TCanvas* canvas = liste->Canvas();
  // The texts below take no row: they read the current service line, so the list must already
  // stand on the line being painted. The row given here only serves to find out whether it is
  // selected. Without a current line, just the background is painted.
  const TypeLigneService* l = LigneServiceCourante();
  if (!l) {
    canvas->FillRect(rect);
    return;
  }
  const Integer position = col;
  const bool selectionnee = liste->LigneEstSelectionnee(liste->LigneDonnee(row));
  const TStyleCelluleServices style = StyleCelluleServices(position, Integer(l->Niveau));
  // Fixed columns keep the colours of their level even on a selected row; the other cells of that
  // row keep the colours already set on the canvas.
  if (!selectionnee || position < ListeServices->FixedCols()) {
    canvas->Brush()->SetColor(style.CouleurSchema < 0 ? CouleurLignesListe(liste)
                                                      : CouleurSchema(ListeServices, style.CouleurSchema));
    canvas->Font()->SetColor(style.Texte == TexteCelluleServices::Blanc  ? clWhite
                             : style.Texte == TexteCelluleServices::Noir ? clBlack
                                                                         : clGray);
  }
  canvas->Font()->SetStyle(style.Gras ? TFontStyles{fsBold} : TFontStyles{});
  const TFormatDureeService f;
  std::string texte;
  Cardinal format = DT_RIGHT | DT_VCENTER;
  switch (genreCellule) {
    case CelluleRubrique: TexteRubriqueService(texte); format = DT_LEFT | DT_VCENTER; break;
    case CelluleMatiere: TexteMatiereService(texte); format = DT_LEFT | DT_VCENTER; break;
    case CelluleEntite: {
      format = DT_LEFT | DT_VCENTER;
      // A line of level 0 leaves the entity cells blank.
      if (l->Niveau == 0) break;
      const Byte genre = GenreEntiteDeCle(ListeServices->NomColonne(ListeServices->NumeroColonneAffichee(col + 1)));
      // The order of the entity kinds differs from list to list, so the column's kind is looked up
      // in the current list's order. The rank passed on counts from 1, the table from 0.
      for (Integer k = 1; k <= 4; ++k)
        if (OrdreEntitesServices[::ListeServices & 3][std::size_t(k - 1)] == genre) TexteColonneEntiteService(k, texte);
      break;
    }
    case CellulePlacee: TexteDureePlaceeService(f, texte); break;
    case CelluleOuvres: TexteDureeSurOuvresService(f, texte); break;
    case CelluleFeries: TexteDureeSurFeriesService(f, texte); break;
    case CelluleNonPlaces: TexteDureeNonPlaceeService(f, texte); break;
    case CellulePonderee:
      TexteDureePondereeService(f, texte);
      // Done after the style has been applied, so red replaces the level's colour, on a selected
      // row too.
      if (::ListeServices == 1 && l->Niveau == 3 && NomPonderationService) canvas->Font()->SetColor(clRed);
      break;
    case CelluleTotale: TexteDureeTotaleService(f, texte); break;
    case CelluleApport: TexteQuotaService(f, texte); break;
    case CelluleEcart: TexteEcartQuotaService(f, texte); break;
    default: break;
  }
  DessinerTexteCellule(canvas, rect, 2, format, texte, 2);
}

void TFicheAffichageServices::DessinerTotal(TOWKCustomList* liste, Integer col, Integer, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  canvas->Brush()->SetColor(CouleurSchema(ListeServices, 6));
  canvas->Font()->SetColor(clWhite);
  canvas->Font()->SetStyle({fsBold});
  const std::string cle = ListeTotaux->NomColonne(ListeTotaux->NumeroColonneAffichee(col + 1));
  std::string texte;
  // Serves the fixed totals and those of the sub-families: a key that matches no fixed total is
  // treated as a sub-family column. The row is ignored, as the list has a single line.
  ColonneTotalServices colonne{};
  if (ColonneTotalDeCle(cle, colonne))
    texte = TexteTotalServices(colonne, TotauxServices(), Preferences().CompterJoursFeries);
  else
    TexteTotalRubriqueService(cle, {}, texte);
  DessinerTexteCellule(canvas, rect, 2, DT_RIGHT | DT_VCENTER, texte, 2);
}

void TFicheAffichageServices::DessinerTitreSousFamille(TOWKCustomList* liste, Integer col, Integer row, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  canvas->FillRect(rect);
  if (::ListeServices == 1 && RubriquesServicesEnseignants == 0) return;
  canvas->Font()->SetStyle({fsBold});
  const std::string cle = ListeServices->NomColonne(ListeServices->NumeroColonneAffichee(col + 1));
  const std::string famille = PrefixeCleColonne(cle), sousFamille = SuffixeCleColonne(cle);
  if (row == 1) {
    DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER, sousFamille, 1);
    return;
  }
  // The family's name centred across all its shown columns: each column
  // paints its own part of the text.
  const Integer position = col + 1;
  TRect r = rect;
  // Widens the rectangle to all the neighbouring columns of the same family, one pixel being added
  // for each separator. With three columns of 75, each arrives at the same 227 pixels, so the
  // parts they paint form one name. The walk stops at the first other prefix, so the family's
  // columns must stay side by side.
  for (Integer p = position - 1; p >= 1; --p) {
    const Integer c = ListeServices->NumeroColonneAffichee(p);
    if (c < 0 || PrefixeCleColonne(ListeServices->NomColonne(c)) != famille) break;
    r.Left -= ListeServices->LargeurColonne(c) + 1;
  }
  // The loop has no bound of its own: it relies on a negative number being returned past the last
  // shown column.
  for (Integer p = position + 1;; ++p) {
    const Integer c = ListeServices->NumeroColonneAffichee(p);
    if (c < 0 || PrefixeCleColonne(ListeServices->NomColonne(c)) != famille) break;
    r.Right += ListeServices->LargeurColonne(c) + 1;
  }
  DessinerTexteCellule(canvas, r, 2, DT_CENTER | DT_VCENTER, famille, 0);
}

void TFicheAffichageServices::DessinerSousFamille(TOWKCustomList* liste, Integer col, Integer row, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l) {
    canvas->FillRect(rect);
    return;
  }
  const Integer position = col;
  // The position is raised to at least 2, so a sub-family column never takes the style of the
  // first two positions, wherever it stands.
  const TStyleCelluleServices style = StyleCelluleServices(std::max(position, 2), Integer(l->Niveau));
  // Unlike in DessinerCellule, a selected row keeps its selection colours here even in a fixed
  // column.
  if (!liste->LigneEstSelectionnee(liste->LigneDonnee(row))) {
    canvas->Brush()->SetColor(style.CouleurSchema < 0 ? CouleurLignesListe(liste)
                                                      : CouleurSchema(ListeServices, style.CouleurSchema));
    canvas->Font()->SetColor(style.Texte == TexteCelluleServices::Blanc ? clWhite : clBlack);
  }
  canvas->Font()->SetStyle(style.Gras ? TFontStyles{fsBold} : TFontStyles{});
  std::string texte;
  TexteDureeParIndexService(ListeServices->NomColonne(ListeServices->NumeroColonneAffichee(col + 1)), {}, texte);
  DessinerTexteCellule(canvas, rect, 2, DT_RIGHT | DT_VCENTER, texte, 2);
}
