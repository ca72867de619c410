/*
 * Counts the resources behind each print choice of a list type and lets the user pick one through
 * three radio buttons. CompterChoixDonnees fills one table of counts, main resources and parts,
 * from the resource counters, the relation lines and the list's selection. Initialiser stores that
 * table in Nombres, settles ChoixDonnees from it and sets the controls. After that a click only
 * moves ChoixDonnees, rewrites the labels from the stored counts and calls the owner's callbacks.
 * Nothing is recounted between two calls of Initialiser, so the labels show the counts as they
 * stood at the last one.
 */
#include "print/grids/CadreImpGrilleChoixDonnees.h"

#include "containers/TableIndices.h"
#include "data/courses/SupParco.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "print/modele/ReglesChoixDonnees.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

// Resource kinds of the relations counted (those of SupRessource.h).
constexpr Byte GenreRegroupement = GenreGroupe, GenreDiplome = GenreClasse, GenreTD = GenrePartieTD,
               GenreOption = GenrePartieOption;

// The record numbers of the list type's selected lines.
class TSelectionListe {
 public:
  // The table is initialised before the service fills it and released by the destructor. Copying
  // is deleted because two objects would otherwise release the same elements.
  explicit TSelectionListe(Byte typeListe) {
    TableIndInitialiser(selection_);
    ServicesAffichage.SelectionDeListe(typeListe, selection_);
  }
  ~TSelectionListe() { TableIndLiberer(selection_); }
  TSelectionListe(const TSelectionListe&) = delete;
  TSelectionListe& operator=(const TSelectionListe&) = delete;
  Integer Nombre() const { return Integer(selection_.NombreElements); }
  // The index is not checked here: callers keep it from 0 to Nombre() - 1.
  Cardinal Element(Integer i) const { return selection_.Elements[i]; }

 private:
  TypeTableIndices selection_{};
};

// A relation's line counted as a main resource or as a part (component).
void CompterLigne(Byte genre, Byte principal, Integer& principales, Integer& parties) {
  // The main kind is tested first because GenreDiplome plays both roles. With GenreDiplome as the
  // main kind a diploma adds to principales; with GenreRegroupement the same diploma falls in the
  // range below and adds to parties. A kind that is neither the main one nor in the range is not
  // counted. The range test depends on the numeric order of the kind constants.
  if (genre == principal)
    ++principales;
  else if (genre >= GenreDiplome && genre <= GenreOption)
    ++parties;
}

// The groupings' lines of a walk (mode 1 listed, 2 extracted).
void CompterRegroupements(Integer mode, Integer& principales, Integer& parties) {
  // Without the relations the counters keep the values the caller gave them, since this function
  // adds to them and never resets them.
  if (!RelationsRessources()) return;
  // The walk's callback reads Genre2 from the current relation line, so the position moves as
  // lines are counted. The guard is taken before the walk starts and lasts until it has ended.
  TGardePosition garde(UniteRelationsRessources);
  ParcourirRelationsRessourcesDeGenre(mode, GenreRegroupement, true, [&] {
    CompterLigne(RelationsRessources()->Genre2, GenreRegroupement, principales, parties);
    return false;
  });
}

// The selected lines read from the relations (the current one kept).
void CompterSelection(const TSelectionListe& s, Byte principal, Integer& principales, Integer& parties) {
  if (!RelationsRessources()) return;
  for (Integer i = 0; i < s.Nombre(); ++i) {
    TFicheRelationRessource r{};
    // A line whose copy fails is skipped, so the main resources and parts together can be fewer
    // than the selected lines. With 5 numbers selected and one that cannot be read, 4 lines at
    // most are counted.
    if (XiCopierFiche(RelationsRessources(), s.Element(i), &r)) CompterLigne(r.Genre2, principal, principales, parties);
  }
}

}  // namespace

// Each case fills the same four slots: mode 2 feeds the extraction, mode 1 feeds both forms of
// everything, and the list's selected lines feed the selection. An unknown list type returns the
// table with its initial values.
TNombresChoixDonnees CompterChoixDonnees(Byte typeListe, bool composition) {
  TNombresChoixDonnees n;
  auto& p = n.Principales;
  auto& c = n.Parties;
  switch (typeListe) {
    case 3:
      p[ChoixDonneesExtraction] = CompterRessourcesDeGenre(GenreProfesseur, 2);
      p[ChoixDonneesTout] = p[ChoixDonneesToutComposition] = CompterRessourcesDeGenre(GenreProfesseur, 1);
      // The temporary lives until the end of the statement, so its table is released just after
      // the number has been read.
      p[ChoixDonneesSelection] = TSelectionListe(typeListe).Nombre();
      break;
    case 4: {
      p[ChoixDonneesExtraction] = CompterRessourcesDeGenre(GenreDiplome, 2);
      // The parts of the extraction are counted only when the composition is shown. Those of
      // everything go below in the slot reserved for the composition, so they can be filled in
      // both cases.
      if (composition)
        c[ChoixDonneesExtraction] = CompterRessourcesDeGenre(GenreTD, 2) + CompterRessourcesDeGenre(GenreOption, 2);
      p[ChoixDonneesTout] = p[ChoixDonneesToutComposition] = CompterRessourcesDeGenre(GenreDiplome, 1);
      c[ChoixDonneesToutComposition] = CompterRessourcesDeGenre(GenreTD, 1) + CompterRessourcesDeGenre(GenreOption, 1);
      CompterSelection(TSelectionListe(typeListe), GenreDiplome, p[ChoixDonneesSelection], c[ChoixDonneesSelection]);
      break;
    }
    case 5:
      p[ChoixDonneesExtraction] = NombreEleves(2);
      p[ChoixDonneesTout] = p[ChoixDonneesToutComposition] = NombreEleves(1);
      p[ChoixDonneesSelection] = TSelectionListe(typeListe).Nombre();
      break;
    case 6:
      // One walk gives both groupings and parts, whether or not the composition is shown. Both
      // calls add to the slots, so each slot must be passed to one walk only.
      CompterRegroupements(2, p[ChoixDonneesExtraction], c[ChoixDonneesExtraction]);
      CompterRegroupements(1, p[ChoixDonneesTout], c[ChoixDonneesTout]);
      // The second slot is copied, which spares another walk: 12 groupings with 30 parts give 12
      // and 30 in both.
      p[ChoixDonneesToutComposition] = p[ChoixDonneesTout];
      c[ChoixDonneesToutComposition] = c[ChoixDonneesTout];
      CompterSelection(TSelectionListe(typeListe), GenreRegroupement, p[ChoixDonneesSelection],
                       c[ChoixDonneesSelection]);
      break;
    case 7:
      p[ChoixDonneesExtraction] = CompterRessourcesDeGenre(GenreSalle, 2);
      p[ChoixDonneesTout] = p[ChoixDonneesToutComposition] = CompterRessourcesDeGenre(GenreSalle, 1);
      p[ChoixDonneesSelection] = TSelectionListe(typeListe).Nombre();
      break;
    default: break;
  }
  return n;
}

// Gives the mode 1 count that CompterChoixDonnees puts under everything, without reading the
// selection or needing a frame. For groupings the parts are counted on the way and dropped.
Integer TFrameImpGrilleChoixDonnees::NombreRessources(Byte typeListe) {
  switch (typeListe) {
    case 3: return CompterRessourcesDeGenre(GenreProfesseur, 1);
    case 4: return CompterRessourcesDeGenre(GenreDiplome, 1);
    case 5: return NombreEleves(1);
    case 6: {
      Integer principales = 0, parties = 0;
      CompterRegroupements(1, principales, parties);
      return principales;
    }
    case 7: return CompterRessourcesDeGenre(GenreSalle, 1);
    default: return 0;
  }
}

namespace {

// The three choices (the selection, the extraction, everything) with their
// counts, and the two counts of the kinds with parts.
const TDescriptionControle kControlesChoixDonnees[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 330, .H = 90},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, RadioButtonSelection)),
     .X = 5, .Y = 5, .L = 100, .H = 17},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, RadioButtonExtraction)),
     .X = 5, .Y = 27, .L = 100, .H = 17},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, RadioButtonTout)),
     .X = 5, .Y = 49, .L = 100, .H = 17},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, LabelNbSelections)),
     .X = 110, .Y = 6, .L = 50, .H = 16, .Option = 1},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, LabelNbExtractions)),
     .X = 110, .Y = 28, .L = 50, .H = 16, .Option = 1},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, LabelNbTout)),
     .X = 110, .Y = 50, .L = 50, .H = 16, .Option = 1},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, LabelNombreDiplomeOuRegroupement)),
     .X = 170, .Y = 50, .L = 150, .H = 16, .Option = 1},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixDonnees, TFrameImpGrilleChoixDonnees, LabelNombreComposanteOuParties)),
     .X = 170, .Y = 68, .L = 150, .H = 16, .Option = 1},
};

}  // namespace

TFrameImpGrilleChoixDonnees::TFrameImpGrilleChoixDonnees(TComponent* owner) : TQSSkinFrame(owner) {
  // Construire comes first: the button pointers start null and are bound through the names in the
  // table.
  controles_.Construire(kControlesChoixDonnees);
  RadioButtonSelection->OnClick = [this](TObject*) { RadioButtonSelectionClick(); };
  RadioButtonExtraction->OnClick = [this](TObject*) { RadioButtonExtractionClick(); };
  RadioButtonTout->OnClick = [this](TObject*) { RadioButtonToutClick(); };
}

void TFrameImpGrilleChoixDonnees::Initialiser(Byte typeListe, bool composition, TNotifyEvent surAvantChangement,
                                              TNotifyEvent surChangementChoix) {
  TypeListe = typeListe;
  AvecComposition = composition;
  SurAvantChangement = std::move(surAvantChangement);
  SurChangementChoix = std::move(surChangementChoix);
  // For this type the captions, counts, choice and labels stay as they were; only the four values
  // above are stored.
  if (typeListe == 8) return;
  RadioButtonSelection->SetCaption(TraduireCle("SupConstSélection2"));
  RadioButtonExtraction->SetCaption(TraduireCle("SupConstExtraction1"));
  RadioButtonTout->SetCaption(TraduireCle("SupConstTout1"));
  const std::pair<TQSSkinRadioButton*, TLabel*> paires[] = {{RadioButtonSelection, LabelNbSelections},
                                                            {RadioButtonExtraction, LabelNbExtractions},
                                                            {RadioButtonTout, LabelNbTout}};
  // Each count starts 5 pixels after its button: a button at 5 with a width of 100 puts it at 110.
  // The captions are set first, so the width read is the one that goes with them.
  for (const auto& [bouton, label] : paires) label->SetLeft(bouton->Left() + bouton->Width() + 5);
  Nombres = CompterChoixDonnees(typeListe, composition);
  // The current ChoixDonnees goes in as the wish, so a saved choice must be assigned before
  // Initialiser. The counts must be ready too, as they decide whether that choice can stand.
  ChoixDonnees = ChoixInitialDonnees(typeListe, composition, Nombres, ChoixDonnees);
  TVueChoixDonnees vue;
  ReglerVueChoixDonnees(typeListe, composition, Nombres, ChoixDonnees, vue);
  controles_.Appliquer(vue);
  EcrireLibelles();
}

// Reads only the stored fields, so Nombres, TypeListe, AvecComposition and ChoixDonnees must be up
// to date before the call. The two composition labels depend on the current choice, which is why
// each click comes back here.
void TFrameImpGrilleChoixDonnees::EcrireLibelles() {
  LabelNbSelections->SetCaption("(" + std::to_string(Nombre(ChoixDonneesSelection)) + ")");
  LabelNbExtractions->SetCaption("(" + std::to_string(Nombre(ChoixDonneesExtraction)) + ")");
  LabelNbTout->SetCaption("(" + std::to_string(Nombre(ChoixDonneesDeTout(AvecComposition))) + ")");
  const auto [principales, parties] = LibellesCompositionCadre(TypeListe, AvecComposition, Nombres, ChoixDonnees);
  LabelNombreDiplomeOuRegroupement->SetCaption(principales);
  LabelNombreComposanteOuParties->SetCaption(parties);
}

void TFrameImpGrilleChoixDonnees::RadioButtonSelectionClick() {
  ChoixDonnees = ChoixDonneesSelection;
  EcrireLibelles();
  if (SurChangementChoix) SurChangementChoix(this);
}

void TFrameImpGrilleChoixDonnees::RadioButtonExtractionClick() {
  // Called while ChoixDonnees still holds the previous choice, so the owner can read it. The
  // selection's handler makes no such call.
  if (SurAvantChangement) SurAvantChangement(this);
  ChoixDonnees = ChoixDonneesExtraction;
  EcrireLibelles();
  if (SurChangementChoix) SurChangementChoix(this);
}

void TFrameImpGrilleChoixDonnees::RadioButtonToutClick() {
  if (SurAvantChangement) SurAvantChangement(this);
  // Everything has two slots, and the composition flag decides which one becomes the choice.
  // EcrireLibelles uses the same function, so the count shown belongs to the choice stored.
  ChoixDonnees = ChoixDonneesDeTout(AvecComposition);
  EcrireLibelles();
  if (SurChangementChoix) SurChangementChoix(this);
}
