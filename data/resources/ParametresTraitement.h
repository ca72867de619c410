// The weeks proper to the treatment under way (`TParametresTraitement`, one
// global instance): a treatment sets them before it changes data and
// empties them afterwards. With the user's working weeks and the base's
// locked weeks they give the weeks a treatment may change:
//
//   ParametresTraitement()->ModifierDomaine(semainesDuCours);
//   TypeDomaineHebdomadaire d = ParametresTraitement()->DomaineModifiable(true);
//   ParametresTraitement()->Vider();
#pragma once

#include "framework/Semaines.h"
#include "platform/Object.h"

class TParametresTraitement : public TObject {
  Q_CLASS(TParametresTraitement, TObject)
 public:
  TParametresTraitement() = default;

  const TypeDomaineHebdomadaire& Domaine() const { return domaine_; }
  void ModifierDomaine(const TypeDomaineHebdomadaire& semaines) { domaine_ = semaines; }
  void Vider() { domaine_ = {}; }

  // The treatment's weeks (when `selonTraitement` and they are not empty),
  // else the user's working weeks; minus the base's locked weeks.
  TypeDomaineHebdomadaire DomaineModifiable(bool selonTraitement) const;

 private:
  TypeDomaineHebdomadaire domaine_;
};

// The global instance: made on first use and with every new set of user
// preferences (NouveauxParametresUtilisateur).
TParametresTraitement* ParametresTraitement();
void NouveauxParametresTraitement();
void LibererParametresTraitement();
