// What a form builds, as text, to pin a screen before its construction is
// changed and compare it after. Two walks:
// - ArbreControles: the tree of controls from the form down (class, name,
//   owner, bounds, alignment, shown, enabled, tab order, tick, radio group,
//   length limit, caption, hint), a frame's or a foreign control's insides
//   left to them; EpinglerFormulaire compares it, built then shown, with a
//   saved text.
// - DescriptionControles: every component the root owns, depth-first in
//   creation order (number, class, name, parent, bounds, caption, shown and
//   enabled).
// Either text is compared with a saved one under the test's data/
// (QUILLON_ECRIRE_ATTENDUS=1 writes the saved text again; read the
// difference before committing it).
//
//   TMaFiche f(nullptr);
//   testsupport::EpinglerFormulaire(__FILE__, "controles_mafiche.txt", f, [&f] { f.FormShow(); });
#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/CodePages.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace testsupport {

struct TDescriptionControles {
  std::ostringstream Texte;
  std::map<const TComponent*, int> Numeros;  // in the order of the walk

  static std::string Classe(const TComponent* c) {
    int statut = 0;
    char* nom = abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &statut);
    std::string r = statut == 0 && nom ? nom : typeid(*c).name();
    std::free(nom);
    return r;
  }
  // A parent by its number in the walk (its name too when it has one).
  std::string Parent(const TControl* c) const {
    const TWinControl* p = c->Parent();
    if (!p) return "-";
    const auto it = Numeros.find(p);
    return (it == Numeros.end() ? std::string("?") : "#" + std::to_string(it->second)) +
           (p->Name().empty() ? std::string() : " " + p->Name());
  }
  void Decrire(const TComponent* c, int profondeur) {
    const int numero = int(Numeros.size());
    Numeros[c] = numero;
    Texte << '#' << numero << ' ' << std::string(std::size_t(profondeur) * 2, ' ') << Classe(c) << " '" << c->Name()
          << "'";
    if (const auto* ctl = dynamic_cast<const TControl*>(c)) {
      Texte << " in " << Parent(ctl) << " at " << ctl->Left() << ',' << ctl->Top() << ' ' << ctl->Width() << 'x'
            << ctl->Height() << " '" << ctl->Caption() << "'" << (ctl->Visible() ? "" : " hidden")
            << (ctl->Enabled() ? "" : " disabled") << " align=" << int(ctl->Align());
    }
    Texte << '\n';
    for (Integer i = 0; i < c->ComponentCount(); ++i) Decrire(c->Components(i), profondeur + 1);
  }
};

inline std::string DescriptionControles(const TComponent* racine) {
  TDescriptionControles d;
  d.Decrire(racine, 0);
  return d.Texte.str();
}

// The text against data/<nom> beside the test's source (__FILE__).
inline void ComparerAuxAttendus(const char* sourceFile, const std::string& nom, const std::string& texte) {
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
    const std::filesystem::path f = std::filesystem::path(sourceFile).parent_path() / "data" / nom;
    std::filesystem::create_directories(f.parent_path());
    WriteFileBytes(f.string(), std::vector<Byte>(texte.begin(), texte.end()));
  }
  const std::vector<Byte> attendu = FixtureBytes(sourceFile, nom);
  EXPECT_EQ(texte, std::string(attendu.begin(), attendu.end())) << nom;
}

// One line per control, its children below it two blanks further in: its
// class and name, its owner (<fiche> for the form's own), bounds, alignment
// (a<n>), hidden (cache), disabled (inactif), tab order (t<n>), ticked
// (coche), radio group (g<n>), length limit (m<n>), caption and hint. The
// form's own controls are walked; a frame's or another owner's insides are
// theirs.
inline void DecrireArbre(const TControl* c, const TComponent* fiche, Integer profondeur, std::string& sortie) {
  sortie += std::string(std::size_t(2 * profondeur), ' ') + c->ClassName() + " " + c->Name();
  const TComponent* proprietaire = c->Owner();
  sortie += " <" + std::string(proprietaire == fiche ? "fiche" : proprietaire ? proprietaire->Name() : "-") + ">";
  sortie += " (" + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," + std::to_string(c->Width()) +
            "," + std::to_string(c->Height()) + ")";
  if (c->Align() != alNone) sortie += " a" + std::to_string(Integer(c->Align()));
  if (!c->Visible()) sortie += " cache";
  if (!c->Enabled()) sortie += " inactif";
  const auto* fenetre = dynamic_cast<const TWinControl*>(c);
  if (fenetre && c != fiche) sortie += " t" + std::to_string(fenetre->TabOrder());
  if (const auto* k = dynamic_cast<const TQSCustomCheckBox*>(c); k && k->Checked()) sortie += " coche";
  if (const auto* r = dynamic_cast<const TQSCustomRadioButton*>(c)) {
    sortie += " g" + std::to_string(r->GroupeIndex);
    if (r->Checked()) sortie += " coche";
  }
  if (const auto* e = dynamic_cast<const TEdit*>(c); e && e->MaxLength()) sortie += " m" + std::to_string(e->MaxLength());
  if (c != fiche && !c->Caption().empty()) sortie += " \"" + AnsiToUtf8(c->Caption()) + "\"";
  if (!c->Hint().empty()) sortie += " ?\"" + AnsiToUtf8(c->Hint()) + "\"";
  sortie += "\n";
  if (!fenetre || (c != fiche && (c->Owner() != fiche || dynamic_cast<const TCustomFrame*>(c)))) return;
  for (Integer i = 0; i < fenetre->ControlCount(); ++i) DecrireArbre(fenetre->Controls(i), fiche, profondeur + 1, sortie);
}

inline std::string ArbreControles(const TWinControl& fiche) {
  std::string s;
  DecrireArbre(&fiche, &fiche, 0, s);
  return s;
}

// The form's tree as built ("== construit"), then once `montrer` has run
// ("== montre"; none without it), against data/<fichier> beside
// `sourceFile`.
inline void EpinglerFormulaire(const char* sourceFile, const std::string& fichier, TWinControl& fiche,
                               const std::function<void()>& montrer = nullptr) {
  std::string obtenu = "== construit\n" + ArbreControles(fiche);
  if (montrer) {
    montrer();
    obtenu += "== montre\n" + ArbreControles(fiche);
  }
  ComparerAuxAttendus(sourceFile, fichier, obtenu);
}

// The form's tree once resized to each of `tailles` ("== LxH" before each),
// `disposer` run after each resize when given (a layout that does not follow
// the form's own resize), against data/<fichier> beside `sourceFile`: a
// layout pinned at its usual size, a large one and a small one where its
// minimums hold.
inline void EpinglerDispositions(const char* sourceFile, const std::string& fichier, TWinControl& fiche,
                                 const std::vector<std::pair<Integer, Integer>>& tailles,
                                 const std::function<void()>& disposer = nullptr) {
  std::string obtenu;
  for (const auto& [largeur, hauteur] : tailles) {
    fiche.SetBounds(fiche.Left(), fiche.Top(), largeur, hauteur);
    if (disposer) disposer();
    obtenu += "== " + std::to_string(largeur) + "x" + std::to_string(hauteur) + "\n" + ArbreControles(fiche);
  }
  ComparerAuxAttendus(sourceFile, fichier, obtenu);
}

}  // namespace testsupport
