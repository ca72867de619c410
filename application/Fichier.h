// The document-file component: the state of one file the interface shows
// (its name, its folder, whether it is loaded, modified, active or opened
// for consultation), telling its owner of each change through events. The
// open base is described by FichierOWK (SupFichiers.h).
//
// The widget layer's TComponent lives with the interface; this component
// has no owner of its own and is freed by whoever made it. Setting a
// property to its current value fires nothing; events go to the component
// as sender and only when assigned.
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class TFichier : public TObject {
  Q_CLASS(TFichier, TObject)
 public:
  using TNotifyEvent = std::function<void(TObject* sender)>;

  TFichier() = default;
  ~TFichier() override;

  bool Consulte() const { return consulte_; }
  void SetConsulte(bool valeur) { consulte_ = valeur; }
  bool Charge() const { return charge_; }
  // Unloading also clears Modifie (OnCharge first, then OnModifie).
  void SetCharge(bool valeur);
  bool Modifie() const { return modifie_; }
  void SetModifie(bool valeur);
  bool Active() const { return active_; }
  void SetActive(bool valeur);
  // Compared exactly: a change of case is a change.
  const std::string& NomFichier() const { return nomFichier_; }
  void SetNomFichier(const std::string& nom);
  // Normalised first (NormaliserRepertoire); fires OnNomFichier.
  const std::string& Repertoire() const { return repertoire_; }
  void SetRepertoire(const std::string& repertoire);

  TNotifyEvent OnCharge;
  TNotifyEvent OnModifie;
  TNotifyEvent OnActivation;
  TNotifyEvent OnNomFichier;

 private:
  static void Signaler(const TNotifyEvent& evenement, TObject* sender) {
    if (evenement) evenement(sender);
  }
  std::string repertoire_;
  std::string nomFichier_;
  bool consulte_ = false;
  bool modifie_ = false;
  bool active_ = false;
  bool charge_ = false;
};

// A folder without its one final separator: "/bases/" gives "/bases",
// "/bases//" gives "/bases/"; the root "/" (as a drive root "C:\" was) and
// the empty text stay as they are.
std::string NormaliserRepertoire(const std::string& repertoire);
