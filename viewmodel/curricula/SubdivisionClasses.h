// The subdivision of a class as its screens show and change it: the named
// partitions of a class, the TD parts of a partition and the option parts
// of the class (the rows of the partitions frame and of the automatic
// creation dialog), the texts of their cells, the questions that delete
// them, and the numbered series of parts the creation dialog makes from a
// "##" pattern. Qt-free: the frame and the dialog call these.
//
// The rows hold record numbers only; a cell's text is read from the record
// when it is drawn, the position of the tables kept. The tables are rebuilt
// after every change.
//
//   TContexteParties contexte;
//   TContextePartiesCourant actif(contexte);
//   RemplirPartitionsDeClasse(classe);
//   for (Cardinal p : contexte.Partitions) ... NomPartitionAffiche(p) ...
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// --- the rows ---------------------------------------------------------------------------

struct TLigneTD {
  Cardinal Partie = 0;           // resource record number
  bool HorsEnseignement = false; // the part is not counted in the services
};

// The three tables of one screen; each in its list's order (partitions by
// name, parts by name within their partition).
struct TContexteParties {
  std::vector<Cardinal> Partitions;  // named partitions (record numbers)
  std::vector<TLigneTD> TD;
  std::vector<Cardinal> Options;     // resource record numbers
  void Vider() {
    Partitions.clear();
    TD.clear();
    Options.clear();
  }
};

// The context the filling operations work on (nullptr: they do nothing).
// The partitions frame's while it exists; the creation dialog's while it is
// open.
extern TContexteParties* ContexteParties;
class TContextePartiesCourant {
 public:
  explicit TContextePartiesCourant(TContexteParties& contexte) : avant_(ContexteParties) {
    ContexteParties = &contexte;
  }
  ~TContextePartiesCourant() { ContexteParties = avant_; }
  TContextePartiesCourant(const TContextePartiesCourant&) = delete;
  TContextePartiesCourant& operator=(const TContextePartiesCourant&) = delete;

 private:
  TContexteParties* avant_;
};

// The class's named partitions (its options partition is never listed);
// empty for 0 or a resource that is not a class.
void RemplirPartitionsDeClasse(Cardinal classe);
// The parts of the first partition of the set; empty for an empty set.
void RemplirTDDePartitions(const TypeTableIndices& partitions);
// The option parts of the class (its partition with an empty name); empty
// for 0, the nameless class or another kind.
void RemplirOptionsDeClasse(Cardinal classe);

// --- cell texts (the resource table's position kept; "" for a missing record) --------------

std::string NomPartitionAffiche(Cardinal partition);
std::string TexteCodePartie(Cardinal partie);
std::string TexteNomPartie(Cardinal partie);
std::string TexteEffectifSaisiPartie(Cardinal partie);
std::string TexteEffectifCalculePartie(Cardinal partie);

// The row a typed text selects in a list of names in display order: the
// first whose name does not sort before the text (case ignored), else the
// last; 1-based, 0 for an empty list.
Cardinal LigneParNom(const std::vector<std::string>& noms, const std::string& texte);

// --- deletion questions -------------------------------------------------------------------
//
// Each asks (Yes and No), then deletes; true only when something was
// deleted, so that the caller signals a modification only then. Nothing to
// delete (every selected partition in use, no free part) shows why and
// answers false. A deletion the data refuse (the user lacks the right to
// delete parts) is reported once, after the others were made.

// Partitions in use are deleted too, after the warning, with all their parts.
bool DemanderSuppressionPartitions(const TypeTableIndices& partitions);
// Only the parts without courses are deleted.
bool DemanderSuppressionTD(const TypeTableIndices& parties);
bool DemanderSuppressionOptions(const TypeTableIndices& parties);

// --- numbered creation ----------------------------------------------------------------------

// A partition holds at most this many numbered parts.
constexpr Integer LimitePartiesNumerotees = 99;
constexpr Integer LongueurCodePartie = 16;
constexpr Integer LongueurNomPartie = 30;

// The name pattern offered: TD mode, the class's name cut so that a blank,
// the partition's name and " TD##" fit in 30 (a partition's name of 25
// characters or more, cut to 25, stands alone); options mode, the class's
// name cut to 25 and " Op##".
std::string NomParDefautParties(bool modeTD, const std::string& nomClasse, const std::string& nomPartition);
// The counter in two digits ("07").
std::string CompteurDeuxChiffres(Integer compteur);
// A part's code: the class's code when the pattern is that code; else the
// pattern with its first "##" replaced by the counter; else the pattern as
// typed; cut to 16.
std::string CodeNumerote(const std::string& modele, const std::string& codeClasse, Integer compteur);
// A part's name: the pattern with its first "##" replaced by the counter,
// or the counter in front of a pattern without one; cut to 30.
std::string NomNumerote(const std::string& modele, Integer compteur);

// The checks made as the user types: each corrects the text in place,
// shows why, and answers whether it changed it. A code longer than 16 and a
// name longer than 30 are cut; a number "0" becomes "1", a number of more
// than two characters "99".
bool ControlerCodeParties(std::string& texte);
bool ControlerNomParties(std::string& texte);
bool ControlerNombreParties(std::string& texte);

struct TDemandeCreationParties {
  bool ModeTD = true;
  Cardinal Classe = 0;     // the class selected in the classes list
  Cardinal Partition = 0;  // TD mode: the chosen partition (options: the class's own)
  std::string ModeleCode, ModeleNom, Nombre;
  bool HorsEnseignement = false;  // TD mode only
};
struct TResultatCreationParties {
  Integer Creees = 0;
  bool LimiteAtteinte = false;  // the counter went past 99
};
// Creates the numbered parts (the counter starts after the partition's
// parts; a refused creation uses up its number silently); each new part's
// class is extracted. An empty name pattern or a number that is not an
// integer shows why and creates nothing. Past 99: `bip`, then the limit
// message.
TResultatCreationParties CreerPartiesNumerotees(const TDemandeCreationParties& demande,
                                                const std::function<void()>& bip);

// --- the creation dialog's controls ----------------------------------------------------------

// The creation dialog's controls whose state follows its mode and choice,
// each named as its control.
struct TVueCreationComposant {
  TEtatControle PanelListe, CheckBoxHorsEnseignement, CheckBoxHorsEnseignement2, BtnValider;
};
// The mode: in TD mode the partitions list and the not-counted box (unticked)
// with its second line; neither in options mode.
void AfficherModeCreationComposant(bool modeTD, TVueCreationComposant& v);
// The creation offered in options mode, and in TD mode once a partition is
// chosen.
void AfficherChoixCreationComposant(bool modeTD, bool partitionChoisie, TVueCreationComposant& v);

// The components display's controls, each named as its control: the title
// and the list of a group's components while one group is chosen, the
// message in their place otherwise.
struct TVueAffichageComposantes {
  TEtatControle LabelMessageAucuneSelection, TitreListeComposantes, ListeComposantes;
};
TVueAffichageComposantes VueAffichageComposantes(bool groupe);
