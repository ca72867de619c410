/*
 * Edits the protection, owner and access rows of selected rooms or courses, or the default rights
 * given to courses about to be created. The entry points gather the items and decide on read-only
 * mode, then the form summarises them in one check box, one owner and one list of rows. Each user
 * action updates that shared state and passes through ValiderModification, which sets the buttons.
 * On validation the form turns its state into one change per item, and these are written back by
 * position before the lists are sorted again. In creation mode the result goes into the caller's
 * rights structure instead.
 */
#include "screens/settings/users/FicheProtection.h"

#include <functional>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "data/resources/UniteTable.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "viewmodel/curricula/ChoixProprietaire.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"
#include "viewmodel/users/FicheProtectionVue.h"

namespace {

constexpr Integer LargeurClient = 158, HautListe = 72, HauteurListe = 240, HauteurBoutons = 36;
// 72 + 240 + 36 = 348 pixels with the users' list showing. Disposer takes the 240 away when the
// list is hidden.
constexpr Integer HauteurClient = HautListe + HauteurListe + HauteurBoutons;
// Below this width a tick picture is the placeholder of a missing one.
constexpr Integer TailleMinimaleCoche = 4;

// Under the owner's choice: the protection box, the users' list in its
// panel, the buttons' panel.
const TDescriptionControle kControles[] = {
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueProtection, TFicheProtection, CheckProtege)), .X = 8, .Y = 50,
     .L = LargeurClient - 16, .H = 18},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueProtection, TFicheProtection, PanelUtilisateurs)),
     .Y = HautListe, .L = LargeurClient, .H = HauteurListe, .Option = 1},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheProtection, ListeUtilisateurs)), .Parent = "PanelUtilisateurs",
     .X = 4, .L = LargeurClient - 8, .H = HauteurListe},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheProtection, PanelBoutons)), .Y = HautListe + HauteurListe,
     .L = LargeurClient, .H = HauteurBoutons, .Option = 1},
};
constexpr Integer GenreInformation = 3;  // the message kinds of the message form

// --- the items of the menu commands -------------------------------------------------

struct TItemSelection {
  Cardinal Numero = 0;
  TItemProtege Item;
};

// The selected rooms of the current list, each with its protection.
std::vector<TItemSelection> SallesSelectionnees() {
  std::vector<TItemSelection> items;
  TEnsembleNumeros selection;
  RessourcesSelectionnees(selection);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    TItemSelection s;
    s.Numero = selection.Elements[i];
    // The lambda fills the item while the room is the current resource, and its result tells
    // whether to keep it. A selected resource of another kind returns false and is dropped from
    // the list.
    const bool salle = SurRessourceNumero(s.Numero, [&s] {
      if (Ressources()->Genre != GenreSalle) return false;
      s.Item.Protege = Ressources()->Protection() != 0;
      s.Item.Proprietaire = LireChaineCourte(Ressources()->Proprietaire, 3);
      if (ProtectionsRessource())
        PourChaqueProtectionDeRessourceCourante(
            [&s](void*) {
              s.Item.Entrees.emplace_back(ProtectionsRessource()->TypeEntree,
                                          LireChaineCourte(ProtectionsRessource()->Nom, 32));
              return false;
            },
            nullptr);
      return true;
    });
    if (salle) items.push_back(std::move(s));
  }
  return items;
}

// The selected courses, children left out (their protection is their
// parent's), each with its protection.
std::vector<TItemSelection> CoursSelectionnes() {
  std::vector<TItemSelection> items;
  if (!TableCours()) return items;
  TEnsembleNumeros selection;
  ServicesHotesAffichage.LireSelectionCours(selection);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    TItemSelection s;
    s.Numero = selection.Elements[i];
    {
      // The guard lives only in this block, so it has ended by the time LireItemCours runs. A
      // course that cannot be read is skipped like a child.
      TGardeCours garde;
      if (!LireCours(s.Numero) || TableCours()->Genre == GC_Fils) continue;
    }
    if (LireItemCours(s.Numero, s.Item)) items.push_back(std::move(s));
  }
  return items;
}

// Type and name must both match: two entries with the same name but different types are different
// entries.
bool MemeEntree(Byte type, const Byte* nom, const std::pair<Byte, std::string>& e) {
  return type == e.first && LireChaineCourte(nom, 32) == e.second;
}

// Writes one item's changes: its flag and owner through the data
// operation, then its entries, only where the owner may change them.
void EcrireSalle(Cardinal salle, const TChangementItem& c) {
  SurRessourceNumero(salle, [&c, salle] {
    // Tested against the owner still stored in the room. It has to come before
    // ModifierProtectionRessource, which receives the new owner, or the right would be judged on
    // the wrong person.
    if (!ProtectionModifiablePar(LireChaineCourte(Ressources()->Proprietaire, 3))) return false;
    // When the flag or owner is refused, the function stops here and the entries stay as they
    // were.
    if (c.ModifierProtection && !ModifierProtectionRessource(c.Protege ? 1 : 0, c.Proprietaire)) return false;
    if (ProtectionsRessource()) {
      // Removals come before additions, so an entry found in both lists is present at the end.
      // Each removal runs its own pass over the room's entries.
      for (const auto& e : c.Suppressions)
        PourChaqueProtectionDeRessourceCourante(
            [&e](void*) {
              if (MemeEntree(ProtectionsRessource()->TypeEntree, ProtectionsRessource()->Nom, e))
                SupprimerProtectionCourante();
              return false;
            },
            nullptr);
      for (const auto& e : c.Ajouts) CreerProtectionRessource(salle, e.first, e.second);
    }
    return true;
  });
}

// The lists sorted again where their order follows the protection: the
// rooms list when it is the current one, the course list when one of its
// two screen criteria is the owner's column (which ranks the protection).
void TrierApresProtection(bool salles) {
  if (salles) {
    if (TypeListeCourante == TypeListeSalles) TrierListeSalles(0, true, true);
    return;
  }
  if (CritereEcranCours(0) != colonne_cours::Proprietaire && CritereEcranCours(1) != colonne_cours::Proprietaire)
    return;
  // Both sort keys are requested, since the owner's column may be either the first or the second
  // criterion.
  Byte aFaire = TriCoursCle1 | TriCoursCle2;
  TrierListeCours(aFaire, 0, true, true, true);
}

}  // namespace

TFicheProtection::TFicheProtection(TComponent* owner) : TQSSkinFormArrondie(owner) {
  using namespace fiches_simples;
  PreparerFiche(this, LargeurClient, HauteurClient, true);
  CreerChoixProprietaire(this, LargeurClient, 8, 8, LabelProprietaire, ComboBoxProprietaire);
  controles_.Construire(kControles);
  ListeUtilisateurs->SetDefaultRowHeight(19);
  ListeUtilisateurs->SetFixedRows(1);
  ListeUtilisateurs->SetScrollBars(ssVertical);
  ListeUtilisateurs->SetOWKOptions(TOWKOptions{AvecModification});
  // The list's existing columns go first, so that the two added below have indexes 0 and 1, on
  // which the drawing lambdas rely.
  ListeUtilisateurs->Liste()->SupprimerColonnes();
  // The form owns both pictures and deletes them in its destructor.
  cocheVerte_ = ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE");
  cocheGrise_ = ChargerImageRessource(TQSPngObject::StaticClass(), "CocheGrise");
  // A missing picture loads as a placeholder: a letter then stands for it.
  for (TGraphic** g : {&cocheVerte_, &cocheGrise_})
    if (*g && (*g)->Width() < TailleMinimaleCoche) {
      // The pointer is also cleared, because DessinerCoche takes null as the sign to draw a letter
      // and the destructor deletes whatever is left.
      delete *g;
      *g = nullptr;
    }
  // Shared by both column headers: column 0 shows a green tick, the other one the translated title
  // in bold.
  auto titre = [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = l->Canvas();
    if (col == 0) {
      DessinerCoche(c, rect, TCocheAcces::Verte);
      return;
    }
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle("SupConstUtilisateurs1"), 2);
  };
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    TCanvas* c = l->Canvas();
    // Data rows count from 1 and lignes_ from 0, so data row 1 shows lignes_[0]. Data row 0 gives
    // -1 and is left undrawn by the test that follows.
    const int i = int(l->LigneDonnee(row)) - 1;
    if (i < 0 || i >= int(lignes_.size())) return;
    const TLigneDroitAcces& ligne = lignes_[std::size_t(i)];
    if (col == 0) {
      c->Brush()->SetColor(clWhite);
      c->FillRect(rect);
      DessinerCoche(c, rect, Coche(i));
      return;
    }
    c->Brush()->SetColor(CouleurLignesListe(l));
    c->FillRect(rect);
    const std::string proprietaire = ComboBoxProprietaire->GetText();
    // Bold marks the rows that are not users, and the user who is the chosen owner. The owner is
    // read from the combo box at each drawing, so a redraw is enough after a new choice.
    const bool gras = !ligne.EstUtilisateur || (!proprietaire.empty() && SameText(ligne.Nom, proprietaire));
    c->Font()->SetStyle(gras ? TFontStyles{fsBold} : TFontStyles{});
    c->Font()->SetColor(Modifiables() ? clBlack : clBtnShadow);
    TRect r = rect;
    // Users are indented by 10 pixels, which sets them apart from the other rows.
    if (ligne.EstUtilisateur) r.Left += 10;
    DessinerTexteCellule(c, r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, ligne.Nom, 2);
  };
  ListeUtilisateurs->Liste()->AjouterColonne("1", 30, titre, nullptr, cellule, nullptr);
  ListeUtilisateurs->Liste()->AjouterColonne("2", 100, titre, nullptr, cellule, nullptr);
  ListeUtilisateurs->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b != mbLeft) return;
    const TListCoord c = ListeUtilisateurs->CelluleEnPosition(x, y, ListeUtilisateurs->CalculerDimensions());
    // Clicks on the header row do nothing.
    if (c.Y < ListeUtilisateurs->FixedRows()) return;
    CliquerLigne(int(ListeUtilisateurs->Liste()->LigneDonnee(c.Y)) - 1);
  };
  CreerBoutonsAnnulerValider(PanelBoutons, LargeurClient, 8, 5, 68, BtnAnnuler, BtnValider);
  CheckProtege->OnClick = [this](TObject* s) { ProtectionChange(s); };
  ComboBoxProprietaire->OnChange = [this](TObject* s) { ComboBoxProprietaireChange(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
}

// Either pointer may be null after the placeholder test, and deleting null has no effect.
TFicheProtection::~TFicheProtection() {
  delete cocheVerte_;
  delete cocheGrise_;
}

void TFicheProtection::DessinerCoche(TCanvas* c, const TRect& rect, TCocheAcces coche) const {
  if (coche == TCocheAcces::Aucune) return;
  TGraphic* image = coche == TCocheAcces::Verte ? cocheVerte_ : cocheGrise_;
  if (image) {
    // Centres the picture vertically: in a row from 19 to 38 with a picture 11 high, (19 + 38 -
    // 11) / 2 = 23, which leaves 4 pixels above and 4 below.
    c->Draw(rect.Left + 4, (rect.Top + rect.Bottom - image->Height()) / 2, image);
    return;
  }
  c->Font()->SetColor(coche == TCocheAcces::Verte ? clGreen : clGray);
  DessinerTexteCellule(c, rect, 4, DT_LEFT | DT_VCENTER | DT_SINGLELINE, coche == TCocheAcces::Verte ? "v" : "-", 0);
}

// The state is filled in before the base class shows the form, so Items, Salles, LectureSeule and
// the creation fields must be set before ShowModal.
void TFicheProtection::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

// The grayed state counts as editable: only an unchecked box or read-only mode blocks the rows.
bool TFicheProtection::Modifiables() const { return !LectureSeule && CheckProtege->State() != cbUnchecked; }

void TFicheProtection::FormShow(TObject*) {
  SetCaption(TraduireCle("EcrProteTitreFenetre"));
  LabelProprietaire->SetCaption(TraduireCle("SupConstPropriétaire2"));
  const bool un = Items.size() == 1;
  CheckProtege->SetCaption(TraduireCle(Salles ? (un ? "EcrProteLaSalleProtegee" : "EcrProteSallesProtegees")
                                              : (un ? "SupConstCours_protégé4" : "EcrProteCoursProteges")));
  // The courses being created are protected: their rows are those of a
  // protected item.
  resume_ = ModeCreationCours ? ResumeTousProteges : ResumeProtection(Items);
  changement_ = ChangementAucun;
  // The third state is offered only when the items differ. With a uniform selection the box simply
  // goes between checked and unchecked.
  CheckProtege->SetAllowGrayed(resume_ == ResumeMixte);
  // While this flag is up ProtectionChange returns at once, so setting the box from code cannot be
  // taken for a request by the user and changement_ stays at ChangementAucun.
  enAffichage_ = true;
  CheckProtege->SetState(resume_ == ResumeTousProteges ? cbChecked
                         : resume_ == ResumeMixte      ? cbGrayed
                                                       : cbUnchecked);
  enAffichage_ = false;
  const std::vector<std::string> codes = ProprietairesPossibles();
  ComboBoxProprietaire->Vider();
  for (const std::string& c : codes) ComboBoxProprietaire->Items()->Add(c);
  proprietairePropose_ = ProprietairePropose(Items, CodeUtilisateurConnecte);
  if (ModeCreationCours && DroitsCreation && !DroitsCreation->ProprietaireCreationCours.empty())
    proprietairePropose_ = DroitsCreation->ProprietaireCreationCours;
  ComboBoxProprietaire->SetItemIndex(IndexProprietaire(codes, proprietairePropose_));
  // The text is read back because the reference must be what the combo box really shows. If the
  // proposed code were not in the list, keeping it would make ValiderModification see a change of
  // owner as soon as the form opens.
  proprietairePropose_ = ComboBoxProprietaire->GetText();
  ComboBoxProprietaire->SetEnabled(ChoixProprietaireModifiable() && !LectureSeule);
  lignes_ = LignesDroitsAcces();
  if (ModeCreationCours) {
    // Rights already chosen for the creation are shown again. Otherwise the rows start from the
    // group ticks worked out for the proposed owner.
    if (DroitsCreation && !DroitsCreation->DroitsCreationCours.empty())
      lignes_ = DroitsCreation->DroitsCreationCours;
    else
      CocherToutLesUtilisateursDuGroupe(lignes_, proprietairePropose_, changement_, resume_, true);
  } else {
    PositionnerDrapeaux(lignes_, Items);
  }
  ListeUtilisateurs->ActualiserNombreLignes(Integer(lignes_.size()), 0, 1);
  BtnAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  // A single existing room opens with "Next" enabled, although nothing has changed. In the other
  // cases the button reads "Validate" and stays disabled until there is a change to write.
  const bool suivant = Salles && un && !ModeCreationCours;
  BtnValider->SetCaption(TraduireCle(suivant ? "SupConstSuivant1" : "SupConstValider1"));
  BtnValider->SetEnabled(suivant);
  // Needs resume_, changement_ and the box's state, all settled above, to decide what is visible.
  Disposer();
  // The rows of the courses to create carry their choices already.
  if (ModeCreationCours) ValiderModification();
  AfficherLignes();
}

void TFicheProtection::Disposer() {
  const TCheckBoxState e = CheckProtege->State();
  TVueProtection vue;
  // The box's state is passed as a number: 0 for unchecked, 1 for checked, 2 for grayed.
  // ProtectionChange uses the same coding.
  ReglerVueProtection({.Creation = ModeCreationCours,
                       .LectureSeule = LectureSeule,
                       .Resume = resume_,
                       .Changement = changement_,
                       .EtatCase = Byte(e == cbUnchecked ? 0 : e == cbChecked ? 1 : 2)},
                      vue);
  controles_.Appliquer(vue);
  // Hiding the rows pulls the buttons up to 72 and shrinks the form to 72 + 0 + 36 = 108 pixels.
  // Showing them puts the buttons at 312 and the height at 348.
  const Integer hauteur = vue.PanelUtilisateurs.Visible ? HauteurListe : 0;
  PanelUtilisateurs->SetHeight(hauteur);
  PanelBoutons->SetTop(HautListe + hauteur);
  SetClientHeight(HautListe + hauteur + HauteurBoutons);
}

TCocheAcces TFicheProtection::Coche(int ligne) const {
  if (ligne < 0 || ligne >= int(lignes_.size())) return TCocheAcces::Aucune;
  const TLigneDroitAcces& l = lignes_[std::size_t(ligne)];
  const std::string proprietaire = ComboBoxProprietaire->GetText();
  // Only a user's row can be the owner: another row bearing the same name is not treated as one.
  // The comparison ignores case.
  const bool estProprietaire = l.EstUtilisateur && !proprietaire.empty() && SameText(l.Nom, proprietaire);
  return CocheAcces(l, changement_, resume_, !proprietaire.empty(), ModeCreationCours, estProprietaire);
}

void TFicheProtection::AfficherLignes() { ListeUtilisateurs->Invalidate(); }

void TFicheProtection::ProtectionChange(TObject*) {
  // In creation mode the box has no effect on the state, since the courses to create are taken as
  // protected.
  if (enAffichage_ || LectureSeule || ModeCreationCours) return;
  const TCheckBoxState e = CheckProtege->State();
  // The request depends on the starting summary as well as on the box, so resume_ keeps its
  // opening value for as long as the form is shown.
  changement_ = ChangementDemande(e == cbUnchecked ? 0 : e == cbChecked ? 1 : 2, resume_);
  if (LignesVisibles(changement_, resume_))
    CocherToutLesUtilisateursDuGroupe(lignes_, ComboBoxProprietaire->GetText(), changement_, resume_, false);
  // Comes after changement_ has been updated, because the visibility of the rows is worked out
  // from it.
  Disposer();
  AfficherLignes();
  ValiderModification();
}

// Changing the owner may change the ticks and the bold row, so the list is redrawn as well as the
// buttons. The rows themselves are not altered here.
void TFicheProtection::ComboBoxProprietaireChange(TObject*) {
  ValiderModification();
  AfficherLignes();
}

void TFicheProtection::CliquerLigne(int ligne) {
  // A click below the last row, or on rows shown in gray, is ignored.
  if (!Modifiables() || ligne < 0 || ligne >= int(lignes_.size())) return;
  const std::string proprietaire = ComboBoxProprietaire->GetText();
  BasculerLigne(lignes_, ligne, changement_, resume_, !proprietaire.empty(), ModeCreationCours,
                CheckProtege->State() != cbUnchecked);
  ValiderModification();
  AfficherLignes();
}

void TFicheProtection::ValiderModification() {
  // Compares the present state with the one at opening, the owner being checked against
  // proprietairePropose_. Every handler that alters the rows, the box or the owner has to end up
  // here, or the buttons would no longer match the state.
  const bool change = ModificationDemandee(lignes_, changement_, ComboBoxProprietaire->GetText(), proprietairePropose_);
  // A single room with nothing changed goes back to "Next", which is always enabled and closes
  // without writing.
  if (!change && Salles && Items.size() == 1 && !ModeCreationCours) {
    BtnValider->SetCaption(TraduireCle("SupConstSuivant1"));
    BtnValider->SetEnabled(true);
  } else {
    BtnValider->SetCaption(TraduireCle("SupConstValider1"));
    BtnValider->SetEnabled(change && !LectureSeule);
  }
  BtnAnnuler->SetCaption(TraduireCle(change ? "SupConstAnnuler" : "SupConstFermer"));
}

// The caption set by ValiderModification decides what the click does, so the translation key must
// stay the same in both places. Both captions close with mrOk, but "Next" leaves changements_
// empty.
void TFicheProtection::BtnValiderClick(TObject*) {
  // "Next" only closes.
  if (BtnValider->Caption() == TraduireCle("SupConstValider1")) {
    const std::string proprietaire = ComboBoxProprietaire->GetText();
    if (ModeCreationCours) {
      if (DroitsCreation) {
        DroitsCreation->ProprietaireCreationCours = proprietaire;
        DroitsCreation->DroitsCreationCours = lignes_;
      }
    } else {
      // One change is built for each item, in the order of Items, which lets the caller pair them
      // by index.
      changements_.clear();
      for (const TItemProtege& item : Items)
        changements_.push_back(ChangementsItem(item, lignes_, changement_, proprietaire));
    }
  }
  SetModalResult(mrOk);
}

// The structure is filled through a pointer when the user validates, so it must outlive the
// dialog. Cancelling leaves it untouched.
bool ModifierDroitsCreationCours(TDroitsCreationCours& droits) {
  if (ModeTravail == ModeConsultation) return false;
  return fiches_simples::AvecFicheSkinee<TFicheProtection>([&](TFicheProtection* f) {
    f->Salles = false;
    f->ModeCreationCours = true;
    f->DroitsCreation = &droits;
    return f->ShowModal() == mrOk;
  });
}

namespace {

// The dialog over the items (read-only with `lectureSeule`, its top-left
// corner at `coin` when given), then the changes validated written item by
// item and the lists sorted again. Whether it was validated.
bool ModifierProtectionItems(const std::vector<TItemSelection>& items, bool salles, bool lectureSeule,
                             const TPoint* coin) {
  std::vector<TChangementItem> changements;
  const bool valide = fiches_simples::AvecFicheSkinee<TFicheProtection>([&](TFicheProtection* f) {
    // Only the protections go to the form. The numbers stay in the caller's vector, whose order
    // must not change before the writing.
    for (const TItemSelection& s : items) f->Items.push_back(s.Item);
    f->Salles = salles;
    f->LectureSeule = lectureSeule;
    if (coin) {
      f->SetPosition(poDesigned);
      f->SetLeft(coin->X);
      f->SetTop(coin->Y);
    }
    const bool ok = f->ShowModal() == mrOk;
    // The changes are copied out inside the callback, while the form is at hand.
    if (ok) changements = f->Changements();
    return ok;
  });
  if (!valide) return false;
  // Change i belongs to item i. After "Next" there are no changes, so nothing is written, but the
  // function still sorts and returns true.
  for (std::size_t i = 0; i < changements.size() && i < items.size(); ++i) {
    if (salles)
      EcrireSalle(items[i].Numero, changements[i]);
    else
      EcrireDroitsAccesCours(items[i].Numero, changements[i]);
  }
  TrierApresProtection(salles);
  return true;
}

}  // namespace

bool ModifierProtectionSelection(Byte genre) {
  if (ModeTravail == ModeConsultation) return false;
  // 0 means rooms, and any other value means courses.
  const bool salles = genre == 0;
  std::vector<TItemSelection> items = salles ? SallesSelectionnees() : CoursSelectionnes();
  if (items.empty()) return false;
  bool lectureSeule = false;
  // The supervisor administers every base.
  if (!ConnecteEstSuperviseur() && !ConnecteEstAdministrateur()) {
    // Other users may edit only what they own. With 5 items of which 2 are theirs, a message is
    // shown and the dialog opens on those 2. With all 5 theirs it opens normally, and with none it
    // shows the 5 read-only.
    std::vector<TItemSelection> siens;
    for (const TItemSelection& s : items)
      if (s.Item.Proprietaire == CodeUtilisateurConnecte) siens.push_back(s);
    if (!siens.empty() && siens.size() < items.size()) {
      AfficherMessage(GenreInformation,
                      TraduireCle(salles ? "EcrProteModifierCertainesRessources" : "EcrProteModifierCertainsCours"),
                      TraduireCle("EcrProteModifierProtection"), MB_Ok);
      items = std::move(siens);
    } else {
      lectureSeule = siens.empty();
    }
  }
  if (!ModifierProtectionItems(items, salles, lectureSeule, nullptr)) return false;
  // Reached only after validation, once the items are written and the lists sorted, so that the
  // display shows the new state.
  RafraichirAffichageCourant(true, true, false, 0);
  return true;
}

// Handles one course at a given screen position. Ownership is not examined here: the caller
// decides through lectureSeule.
bool ModifierProtectionCours(Cardinal cours, const TPoint& coin, bool lectureSeule) {
  if (ModeTravail == ModeConsultation || !TableCours()) return false;
  TItemSelection s;
  s.Numero = cours;
  {
    // A child course is refused, as in CoursSelectionnes, and the guard again ends before the item
    // is read.
    TGardeCours garde;
    if (!LireCours(cours) || TableCours()->Genre == GC_Fils) return false;
  }
  if (!LireItemCours(cours, s.Item)) return false;
  return ModifierProtectionItems({s}, false, lectureSeule, &coin);
}
