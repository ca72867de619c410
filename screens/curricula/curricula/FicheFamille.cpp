/*
 * Shows the families of one kind of element beside the headings of the selected family, and lets
 * both be created, renamed and deleted. The kind lives in the global GenreEdite, which outlives
 * the frame and is set beforehand by the menu entry point. A change runs down one chain: the combo
 * refreshes the families, the selected family sets famille_, and that rebuilds the headings.
 * Family rows are ranks resolved to record numbers on use, whereas heading rows index the cached
 * vector rubriques_. Naming and deleting are left to the data functions; after a success the frame
 * signals the change and re-enters the chain at the level concerned.
 */
#include "screens/curricula/curricula/FicheFamille.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/ConfirmationsSuppression.h"
#include "display/lists/ActionsListes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/curricula/EditeurFamilles.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesParametres.h"

// The starting value need not be a kind the combo offers: FormCreate replaces one that is not
// offered by the first that is.
Byte GenreEdite = 0;
bool OuvertParMenuFamilles = false;
THook<void()> ActualiserLibellesServicesHook;

// Sets the kind before opening the page, because FormCreate reads GenreEdite while the frame is
// being constructed. When no settings window is installed it returns before touching either
// global.
void OuvrirEditeurFamillesParMenu(Byte genre) {
  if (!ServicesDialoguesParametres.AfficherParametres) return;
  GenreEdite = genre;
  OuvertParMenuFamilles = true;
  try {
    ServicesDialoguesParametres.AfficherParametres("AUT", "FAMILLE", 0);
  } catch (...) {
    // The flag is lowered on the failing path too; left raised, a family created later from the
    // settings window would change the one the lists show.
    OuvertParMenuFamilles = false;
    throw;
  }
  OuvertParMenuFamilles = false;
}

namespace {

constexpr Integer LargeurColonne = 196;
constexpr Integer LargeurListe = LargeurColonne + 22;
constexpr Integer HauteurLigne = 19;
// Two lists of 196 + 22 = 218 and three margins of 12 make 472: the first list starts at 12, the
// second at 24 + 218 = 242 and ends at 460.
constexpr Integer Largeur = 2 * LargeurListe + 36, Hauteur = 420;
// 420 - 60 - 12 leaves 348 for the lists, so the 32-high message label sits at (348 - 32) / 2 =
// 158 in its panel.
constexpr Integer HautListes = 60, HauteurListes = Hauteur - HautListes - 12;

// The title, the kind edited, the families and the selected family's
// headings side by side (without a selected family, the message in the
// headings' place).
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = Largeur, .H = Hauteur},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, PanelTitre)), .L = Largeur, .H = 22},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, CBChoix)), .X = 12, .Y = 30, .L = LargeurListe,
     .H = 20},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, ListeFamilles)), .X = 12, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListes},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, ListeRubriques)), .X = 24 + LargeurListe,
     .Y = HautListes, .L = LargeurListe, .H = HauteurListes},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, PanelMessageAucuneSelection)),
     .X = 24 + LargeurListe, .Y = HautListes, .L = LargeurListe, .H = HauteurListes, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEditeurFamilles, LabelMessageAucuneSelection)),
     .Parent = "PanelMessageAucuneSelection", .X = 4, .Y = (HauteurListes - 32) / 2, .L = LargeurListe - 8, .H = 32},
};

bool Consultation() { return ModeTravail == ModeConsultation; }

std::string TexteGenre(Byte genre) {
  switch (genre) {
    case GF_Matiere: return TraduireCle("SupConstMatieres1");
    case GF_Professeur: return TraduireCle("SupConstEnseignants1");
    case GF_Classe: return TraduireCle("SupConstDiplomes2");
    case GF_Eleve: return TraduireCle("EcrOngletDonneeEleves");
    case GF_Salle: return TraduireCle("SupConstSalles1");
    case GF_Cursus: return TraduireCle("SupConstCursus1");
    case GF_Module: return TraduireCle("SupConstModules");
  }
  // A kind without a case gets an empty combo entry rather than being skipped, so the combo's
  // indexes keep matching genres_.
  return {};
}

void Informer(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok); }

// Makes a title drawer that keeps the key and translates it at each drawing. The lambda stores the
// bare pointer, so the key must outlive the column; the callers pass literals.
TDessinColonne TitreGras(const char* cle) {
  return [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
  };
}

// Sets up either list. In consultation the one fixed row is the title and no option is given;
// otherwise a second fixed row is the creation line, which EditerFamille later addresses as
// FixedRows() - 1.
void PreparerListe(TQSSkinListe* l, const char* cleLongue) {
  l->SetFixedCols(0);
  l->SetDefaultRowHeight(HauteurLigne);
  l->SetScrollBars(ssVertical);
  l->SetLibelleCreationLong(TraduireCle(cleLongue));
  l->SetLibelleCreationCourt(TraduireCle("SupConstNouvelle1"));
  if (Consultation()) {
    l->SetFixedRows(1);
    l->SetOWKOptions(TOWKOptions{});
  } else {
    l->SetFixedRows(2);
    l->SetOWKOptions(TOWKOptions{AvecCreation, AvecSuppression, AvecModification});
  }
}

// The family's headings in name order.
std::vector<Cardinal> RubriquesDe(Cardinal famille) {
  std::vector<Cardinal> r;
  if (famille == 0 || !SousFamilles() || !Familles()) return r;
  // Taken before XiLire, which moves the family table off the record its other users may be
  // standing on.
  TGardePosition garde(UniteFamilles);
  if (!XiLire(Familles(), famille)) return r;
  // The walk takes no family number: it goes through the headings of the family XiLire has just
  // made current. Returning false lets it go on to the next heading.
  PourChaqueSousFamille([&] {
    r.push_back(XiNumeroCourant(SousFamilles()));
    return false;
  });
  return r;
}

}  // namespace

TFicheEditeurFamilles::TFicheEditeurFamilles(TComponent* owner) : TQSSkinFrame(owner) {
  // The controls must exist before FormCreate, which fills them through the member pointers.
  CreerControles();
  FormCreate();
}

TFicheEditeurFamilles::~TFicheEditeurFamilles() {
  if (GenreEdite == GF_Matiere) ActualiserLibellesServicesHook();
}

void TFicheEditeurFamilles::CreerControles() {
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // Construire fills the member pointers named in kControles; until then they are null, so the
  // handlers and label settings come after it.
  controles.Construire(kControles);
  CBChoix->OnChange = [this](TObject* s) { CBChoixChange(s); };
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetWordWrap(true);
}

void TFicheEditeurFamilles::FormCreate() {
  PanelTitre->SetText(TraduireCle("EcrFamilEditeurFamilles"));
  // The kinds offered depend on two settings of the establishment. A missing settings record
  // counts as no modules and curricula.
  genres_ = GenresEditeurFamilles(ParametresEtablissement.GestionParEleves,
                                  ParametresBase() && ParametresBase()->ModulesEtCursus());
  CBChoix->Items()->Clear();
  for (Byte g : genres_) CBChoix->Items()->Add(TexteGenre(g));
  const auto place = std::find(genres_.begin(), genres_.end(), GenreEdite);
  // The kind kept from an earlier opening may no longer be offered. The fallback needs genres_ to
  // hold at least one kind.
  if (place == genres_.end()) GenreEdite = genres_.front();
  CBChoix->SetItemIndex(Integer(std::find(genres_.begin(), genres_.end(), GenreEdite) - genres_.begin()));
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrFamilAucuneSelection"));
  PreparerListe(ListeFamilles, "EcrFamilNouvelleFamille");
  PreparerListe(ListeRubriques, "EcrFamilNouvelleRubrique");
  // Looks the family up again at each drawing instead of capturing it, since a row's family
  // changes with the kind and with every insertion. A number that is not found draws an empty
  // name.
  auto dessinFamille = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    const Cardinal f = FamilleDeLigne(liste->LigneDonnee(row));
    const std::string nom = UniteFamilles.SurNumero<std::string>(f, std::string(), [] { return NomFamille(); });
    DessinerTexteCellule(liste->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom, 2);
  };
  auto dessinRubrique = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    const Cardinal r = RubriqueDeLigne(liste->LigneDonnee(row));
    const std::string nom = UniteSousFamilles.SurNumero<std::string>(r, std::string(), [] { return NomSousFamille(); });
    DessinerTexteCellule(liste->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom, 2);
  };
  // Left empty in consultation, so the columns get no editor at all, in addition to the options
  // PreparerListe withholds.
  TEditionColonne editionFamille, editionRubrique;
  if (!Consultation()) {
    editionFamille = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      EditerFamille(l, col, row, continuer);
    };
    editionRubrique = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      EditerRubrique(l, col, row, continuer);
    };
  }
  ListeFamilles->AjouterColonne("1", LargeurColonne, TitreGras("EcrFamilFamilles"), nullptr, dessinFamille,
                                editionFamille);
  ListeRubriques->AjouterColonne("1", LargeurColonne, TitreGras("SupConstRubriques1"), nullptr, dessinRubrique,
                                 editionRubrique);
  ListeFamilles->SetOrdreEditionColonne(1, 1);
  ListeRubriques->SetOrdreEditionColonne(1, 1);
  ListeFamilles->SurSelection = [this](TObject*) { SelectionnerFamille(ListeFamilles->Liste()->LigneSelectionnee(1)); };
  ListeFamilles->SurSuppression = [this](TObject* s) { ListeFamillesSurSuppression(s); };
  ListeRubriques->SurSuppression = [this](TObject* s) { ListeRubriquesSurSuppression(s); };
  // Comes last because it needs the columns and the chosen kind. It selects explicitly, so the
  // first filling does not wait for a selection event.
  ActualiserFamilles();
}

// A data row is the rank, from 1, among the families of GenreEdite. The answer is 0 for a row
// below 1, an absent table or a rank past the end. Keep the returned number rather than the row
// across a change: ranks shift.
Cardinal TFicheEditeurFamilles::FamilleDeLigne(Integer ligne) const {
  if (ligne < 1 || !Familles()) return 0;
  TGardePosition garde(UniteFamilles);
  return AllerFamilleDeRang(ligne, GenreEdite) ? XiNumeroCourant(Familles()) : 0;
}

// Row 1 is rubriques_[0], and a row outside the vector gives 0. The cache must therefore be
// rebuilt after a heading is created, renamed or deleted.
Cardinal TFicheEditeurFamilles::RubriqueDeLigne(Integer ligne) const {
  return ligne >= 1 && ligne <= Integer(rubriques_.size()) ? rubriques_[std::size_t(ligne - 1)] : 0;
}

void TFicheEditeurFamilles::CBChoixChange(TObject*) {
  const Integer i = CBChoix->ItemIndex();
  GenreEdite = i >= 0 && i < Integer(genres_.size()) ? genres_[std::size_t(i)] : Byte(GF_Matiere);
  // Without this, the selected row would carry over and designate whichever family has the same
  // rank in the new kind.
  ListeFamilles->ViderSelection();
  ActualiserFamilles();
}

void TFicheEditeurFamilles::ActualiserFamilles() {
  ListeFamilles->ActualiserNombreLignes(Familles() ? NombreFamillesDeGenre(GenreEdite) : 0, 0, 0);
  // The row's family is resolved again, since a rename or a deletion may have put another one at
  // that rank.
  SelectionnerFamille(ListeFamilles->Liste()->LigneSelectionnee(1));
}

void TFicheEditeurFamilles::SelectionnerFamille(Integer ligne) {
  famille_ = FamilleDeLigne(ligne);
  // The selected heading row belonged to the previous family and would point at an unrelated
  // heading of the new one.
  ListeRubriques->ViderSelection();
  ActualiserRubriques();
}

void TFicheEditeurFamilles::ActualiserRubriques() {
  // Replaced before the row count changes, because drawing a row reads this vector.
  rubriques_ = RubriquesDe(famille_);
  const bool famille = famille_ != 0;
  PanelMessageAucuneSelection->SetVisible(!famille);
  ListeRubriques->SetVisible(famille);
  // Starts from the list's present options and touches the creation alone, so deletion and
  // modification stay as PreparerListe set them. Without a family a new heading would have nothing
  // to belong to.
  TOWKOptions options = ListeRubriques->OWKOptions();
  if (famille && !Consultation())
    options.Include(AvecCreation);
  else
    options.Exclude(AvecCreation);
  ListeRubriques->SetOWKOptions(options);
  ListeRubriques->ActualiserNombreLignes(Integer(rubriques_.size()), 0, 0);
}

// Creates or renames a family. The number 0 passed to NommerFamille stands for a creation.
// continuer stays false, so families are entered one at a time, unlike headings.
void TFicheEditeurFamilles::EditerFamille(TOWKCustomList* l, Integer col, Integer row, bool& continuer) {
  continuer = false;
  const bool creation = l->ModeInteraction == ModeListeCreation;
  const Cardinal famille = creation ? 0 : FamilleDeLigne(l->LigneDonnee(row));
  // Renaming is held to the same condition as deletion, and is refused before the entry opens.
  if (!creation && !FamilleSupprimable(famille)) {
    Informer("EcrFamilleNonEditable");
    return;
  }
  std::string texte =
      creation ? std::string() : UniteFamilles.SurNumero<std::string>(famille, std::string(), [] { return NomFamille(); });
  TypeToucheDeValidation touche = tvAucune;
  if (!EditerCelluleListe(l, edtText, col, row, LongueurNomFamille, true, false, ValiderSurTabulationOuRetour, touche,
                          texte))
    return;
  const TNommageFamille r = NommerFamille(GenreEdite, famille, texte);
  if (r != TNommageFamille::Fait) {
    // Rien ends without a message; the other refusals are explained. The second argument is false
    // for a family and true for a heading.
    if (r != TNommageFamille::Rien) Informer(CleRefusNommage(r, false));
    return;
  }
  // Read while the table still stands on the family just named, before the refresh below moves
  // through the families.
  const Cardinal faite = XiNumeroCourant(Familles());
  SignalerModificationDonnees();
  // The lists remember the family shown as a rank, not as a record number.
  if (creation && OuvertParMenuFamilles && GenreEdite < FamilleAfficheeParGenre.size())
    FamilleAfficheeParGenre[GenreEdite] = Cardinal(RangFamille());
  ActualiserFamilles();
  if (creation) {
    // Name order decides where the new family lands: adding "Langues" to "Arts" and "Sport" gives
    // it rank 2 and moves "Sport" to 3. Hence the rank is asked for by number after the refresh.
    const Integer rang = UniteFamilles.SurNumero<Integer>(faite, 0, [] { return RangFamille(); });
    ListeFamilles->ViderSelection();
    ListeFamilles->SelectionnerLigne(rang);
    SelectionnerFamille(rang);
    // Once the families' entry has ended, the new family's headings are
    // typed one after another on the headings' creation line.
    Application->QueueCall(
        [this] {
          // Tested when the call runs, not when it is queued, as the selection or the kind may
          // have changed in between.
          if (famille_ != 0 && ListeRubriques->Visible() && ListeRubriques->OWKOptions().Contains(AvecCreation))
            ListeRubriques->Liste()->EditionCreation(TListCoord{0, ListeRubriques->FixedRows() - 1});
        },
        this);
  }
}

void TFicheEditeurFamilles::EditerRubrique(TOWKCustomList* l, Integer col, Integer row, bool& continuer) {
  // Set first, so that a cancelled entry, a refused name or an unchanged one ends the series of
  // headings.
  continuer = false;
  if (famille_ == 0) return;
  const bool creation = l->ModeInteraction == ModeListeCreation;
  const Cardinal rubrique = creation ? 0 : RubriqueDeLigne(l->LigneDonnee(row));
  if (!creation && !RubriqueSupprimable(rubrique)) {
    Informer("EcrFamilleRubriqueNonEditable");
    return;
  }
  std::string texte = creation ? std::string()
                               : UniteSousFamilles.SurNumero<std::string>(rubrique, std::string(),
                                                                          [] { return NomSousFamille(); });
  TypeToucheDeValidation touche = tvAucune;
  if (!EditerCelluleListe(l, edtText, col, row, LongueurNomFamille, true, false, ValiderSurTabulationOuRetour, touche,
                          texte))
    return;
  const TNommageFamille r = NommerRubrique(famille_, rubrique, texte);
  if (r != TNommageFamille::Fait) {
    if (r != TNommageFamille::Rien) Informer(CleRefusNommage(r, true));
    return;
  }
  SignalerModificationDonnees();
  ActualiserRubriques();
  // On the creation line the next heading is asked for at once.
  continuer = creation;
}

void TFicheEditeurFamilles::ListeFamillesSurSuppression(TObject*) {
  const Cardinal famille = FamilleDeLigne(ListeFamilles->Liste()->LigneSelectionnee(1));
  if (famille == 0) return;
  if (!FamilleSupprimable(famille)) {
    Informer("EcrFamilleNonSupprimable");
    return;
  }
  const Cardinal rangAffiche = GenreEdite < FamilleAfficheeParGenre.size() ? FamilleAfficheeParGenre[GenreEdite] : 0;
  // The shown rank is turned into a record number before the deletion shifts the ranks. If rank 3
  // is shown and rank 1 goes, the same family must afterwards be found at rank 2.
  const Cardinal affichee = FamilleDeLigne(Integer(rangAffiche));
  const TEnsembleNumeros selection(std::vector<Cardinal>{famille});
  if (!ConfirmerSuppressionFamilles(selection)) return;
  if (Familles() && XiLire(Familles(), famille)) return;  // kept: in use
  SignalerModificationDonnees();
  // When the deleted family was the one shown, 0 is passed, as there is no family left to follow.
  if (GenreEdite < FamilleAfficheeParGenre.size())
    FamilleAfficheeParGenre[GenreEdite] = RangAfficheApresSuppression(GenreEdite, affichee == famille ? 0 : affichee);
  ListeFamilles->ViderSelection();
  ActualiserFamilles();
}

void TFicheEditeurFamilles::ListeRubriquesSurSuppression(TObject*) {
  const Cardinal rubrique = RubriqueDeLigne(ListeRubriques->Liste()->LigneSelectionnee(1));
  if (rubrique == 0) return;
  if (!RubriqueSupprimable(rubrique)) {
    Informer("EcrFamilleRubriqueNonSupprimable");
    return;
  }
  const TEnsembleNumeros selection(std::vector<Cardinal>{rubrique});
  if (!ConfirmerSuppressionSousFamilles(selection)) return;
  SignalerModificationDonnees();
  ListeRubriques->ViderSelection();
  ActualiserRubriques();
}
