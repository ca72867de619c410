#include "display/lists/FicheListeSalle.h"

#include "data/courses/SupParco.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColon.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/SaisiesListes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/CommandesVisibilite.h"

namespace {

constexpr Byte CatalogueSalles = 10;
constexpr Integer HauteurTitre = 22;

// The key table of the rooms list: a sort criterion is a key's number.
const char* const ClesSalles[] = {"ColSalleBidon",     "ColSalleCode",      "ColSalleNom",       "ColSalleSite",
                                  "ColSalleLibelleLong", "ColSalleFamille", "ColSalleEff",       "ColSalleNb",
                                  "ColSalleOcc",       "ColSalleAcces",     "ColSalleVisible",   "ColSallePubliable",
                                  "ColSalleIdentifiant"};

// The columns in their order, with their width at creation.
struct TColonneSalle {
  const char* cle;
  Integer largeur;
};
constexpr TColonneSalle ColonnesSalles[] = {
    {"ColSalleCode", 62}, {"ColSalleNom", 92},  {"ColSalleIdentifiant", 62}, {"ColSalleFamille", 92},
    {"ColSalleEff", 42},  {"ColSalleNb", 42},   {"ColSalleOcc", 42},         {"ColSalleAcces", 45},
    {"ColSalleVisible", 42}, {"ColSallePubliable", 42}};

// The heading of the first fixed row: the catalogue's long title when it
// fits, else its short one, in bold and centred.
TDessinColonne DessinTitreSalle(const std::string& cle) {
  return [cle](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row != 0) return;
    TCanvas* canevas = liste->Canvas();
    canevas->Font()->SetStyle(TFontStyles{fsBold});
    TRect etroit = rect;
    etroit.Right -= 10;
    std::string titre;
    TitreColonne(canevas, etroit, CatalogueSalles, cle, titre);
    DessinerTexteCellule(canevas, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre, 2);
  };
}

// A right-aligned number of the row's room.
TDessinColonne DessinNombre(std::string (*texte)()) {
  return [texte](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCelluleRessource c;
    c.Texte = texte();
    c.Alignement = TAlignementCellule::Droite;
    PeindreCelluleRessource(liste, rect, c);
  };
}

std::string TexteCapacite() {
  const Integer effectif = EffectifRessource();
  return effectif == 0 ? std::string() : IntToStr(effectif);
}

}  // namespace

TFicheListeSalle::TFicheListeSalle(TComponent* owner) : TFicheListe(owner, TypeListeSalles, CatalogueSalles) {
  GenreListeCourante = GenreSalle;
}

TFicheListeSalle::~TFicheListeSalle() = default;

bool TFicheListeSalle::Construire() {
  SetBounds(0, 0, 600, 400);
  PanelTitreSalles = new TQSSkinPanelTitre(this);
  PanelTitreSalles->SetParent(this);
  PanelTitreSalles->SetHeight(HauteurTitre);
  ListeSalles = new TQSSkinListe(this);
  ListeSalles->SetParent(this);
  TQSSkinListe* l = ListeSalles;
  l->SetDefaultRowHeight(19);
  l->SetDefaultMinColWidth(5);
  l->SetFixedCols(0);
  l->SetFixedRows(2);
  l->SetNombreTris(1);
  l->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecSuppression, AvecModification, AvecCreation});
  l->SetLibelleCreationCourt(TraduireCle("SupConstNouvelle1"));
  l->SetLibelleCreationLong(TraduireCle("EcrListeSalleCliquez"));
  l->SetAvecBoutonCle(true);
  l->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  BrancherLignesRessources(l);
  Suppression = [](TObject*) {
    if (!DeposerSurPanneauGrille()) SupprimerRessourcesListeCourante();
  };
  InfoFantome = [](TObject*, Integer, Integer) { return TexteFantomeListeRessource(); };
  // The row requests of the resource lists, then the frame's own rules.
  DefinirListe(l, PanelTitreSalles);
  l->SurTerminerCreation = [this](TObject*) { return TerminerCreation(); };
  DefinirColonnes();
  return true;
}

void TFicheListeSalle::DefinirColonnes() {
  TQSSkinListe* l = ListeSalles;
  if (!l) return;
  l->SupprimerColonnes();
  const bool consultation = EnConsultation();
  for (const TColonneSalle& c : ColonnesSalles) {
    TRoutinesColonne r = RoutinesColonneRessource(c.cle);
    const std::string cle = c.cle;
    if (cle == "ColSalleEff") r.Donnee = DessinNombre(TexteCapacite);
    if (cle == "ColSalleNb") r.Donnee = DessinNombre(TexteNombreOccurrencesSalle);
    if (!r.Entete) r.Entete = DessinTitreSalle(cle);
    // In consultation only the two toggles keep their editing.
    if (consultation && cle != "ColSalleVisible" && cle != "ColSallePubliable") r.Edition = nullptr;
    l->AjouterColonne(cle, c.largeur, r.Entete, r.Creation, r.Donnee, r.Edition);
  }
  // The creation line enters the name, then the code.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleCode"), 2);
  PreparerEdition();
  AppliquerColonnes(false);
}

void TFicheListeSalle::Initialiser(bool) {
  DefinirColonnes();
  AppliquerSelection(InfosListes[TypeListeSalles].SelectionAffichee);
}

bool TFicheListeSalle::DonneesPresentes() const { return Ressources() != nullptr && RelationsRessources() != nullptr; }

Integer TFicheListeSalle::NombreElements() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(GenreSalle, 2) : 0;
}

Integer TFicheListeSalle::NombreElementsDuGenre() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(GenreSalle, 1) : 0;
}

Cardinal TFicheListeSalle::ElementDeRang(Integer rang) const {
  if (!DonneesPresentes() || rang <= 0) return 0;
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const Byte genre = GenreListeCourante;
  GenreListeCourante = GenreSalle;
  const bool trouvee = AccederLigneRessource(rang);
  GenreListeCourante = genre;
  return trouvee ? UniteRelationsRessources.Courant() : 0;
}

Integer TFicheListeSalle::RangDElement(Cardinal element) const {
  if (!DonneesPresentes() || element == 0) return 0;
  TGardePosition gardeRelations(UniteRelationsRessources);
  if (!XiLire(RelationsRessources(), element) || RelationsRessources()->Genre1 != GenreSalle) return 0;
  return RangLigneRelationCourante();
}

void TFicheListeSalle::RendreCourant(Cardinal element) {
  if (element == 0 || !DonneesPresentes() || !XiLire(RelationsRessources(), element)) return;
  if (XiLire(Ressources(), RelationsRessources()->Ressource2)) RessourceEnSaisie = *Ressources();
}

bool TFicheListeSalle::DroitSuppression() const { return DroitSupprimerSalle(); }

std::string TFicheListeSalle::CleDeCritere(Byte critere) const {
  return critere < std::size(ClesSalles) ? ClesSalles[critere] : std::string();
}

void TFicheListeSalle::Trier() { TrierListeSalles(Criteres[0], true, false); }

std::string TFicheListeSalle::Titre() const { return TraduireCle("SupConstSalles1"); }

bool TFicheListeSalle::CreationPermise() const { return !EnConsultation() && DroitCreerSalle(); }

bool TFicheListeSalle::ModificationPermise(Integer colonne, Integer ligne) const {
  if (!ListeSalles) return false;
  const std::string cle = ListeSalles->NomColonneAffichee(colonne + 1);
  const bool permise = cle == "ColSalleVisible" || (!EnConsultation() && DroitModifierSalle());
  // The row entered is copied for the entries.
  return permise && EntrerLigneRessource(ListeSalles->Liste()->LigneDonnee(ligne));
}

bool TFicheListeSalle::TerminerCreation() {
  const std::string code = LireChaineCourte(RessourceEnSaisie.Code, 16);
  const std::string nom = LireChaineCourte(RessourceEnSaisie.Nom, 30);
  if (nom.empty()) return true;
  if (!CreerRessource(GenreSalle, code, nom, 0, false, 0, "")) {
    MessageBeep(MB_OK);
    AfficherMessage(true, TraduireCle("EcrSalleRessourceExistante"), "", GMS_Information, BMS_Ok);
    return true;
  }
  // The new room's own row is extracted, so that it shows.
  const Cardinal salle = UniteRessources.Courant();
  if (UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [salle] {
        TFicheRelationRessource* t = RelationsRessources();
        t->Genre1 = GenreSalle;
        t->Ressource1 = salle;
        t->Genre2 = GenreSalle;
        t->Ressource2 = salle;
      }) &&
      RelationsRessources()->Ressource1 == salle && RelationsRessources()->Ressource2 == salle) {
    RelationsRessources()->Extraction = 1;
    XiModifier(RelationsRessources());
  }
  TrierListeSalles(Criteres[0], true, false);
  SignalerModificationDonnees();
  RafraichirAffichageCourant(true, true, true, 0);
  RessourceEnSaisie = TFicheRessource{};
  return true;
}
