// A batch of HTML mails sent over one SMTP session, with one summary.
//
//   TEnvoiCourriersImagesHtml lot("QUILLON", "Quillon 2026");
//   TCourrierImagesHtml* m = lot.AjouterCourrier();
//   m->Destinataires(0).push_back(...);  m->Objet = ...;  m->TexteHtml = ...;
//   std::unique_ptr<TResultat> r(lot.Envoyer());  // the batch is empty afterwards
//
// Each mail's Message-Id is the batch's stamp, its rank and a number of
// the batch unique in the process, then ".<product>@<host>": two batches
// of the same second never share one. The clock and the host name are the
// batch's own (tests fix them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Resultat.h"
#include "mail/ClientSmtp.h"
#include "mail/CourrierHtml.h"

class TResultatEnvoiCourriersHtml : public TResultat {
  Q_CLASS(TResultatEnvoiCourriersHtml, TResultat)
 public:
  TResultatEnvoiCourriersHtml() : TResultat(true) {}

  void CompterSucces() { ++NombreEnvoyes; }
  // The error becomes a child of this result.
  void AjouterEchec(TErreur* erreur, const std::vector<std::string>& destinataires);
  // A mail sent whole whose reply never came (perhaps accepted), with its
  // error as a child: neither sent nor failed.
  void AjouterIncertain(TErreur* erreur, const std::vector<std::string>& destinataires);
  // Without mails of unknown fate, the counts of sent and failed mails and
  // the failed mails' recipients; with some, a line for them and one for
  // their recipients as well.
  std::string Texte() const;
  std::string Message() override { return Texte(); }
  Boolean EstErreur() override { return NombreEchecs != 0 || NombreIncertains != 0; }

  Integer NombreEnvoyes = 0;
  Integer NombreEchecs = 0;
  Integer NombreIncertains = 0;
  std::vector<std::string> DestinatairesEnEchec;    // sorted, each once
  std::vector<std::string> DestinatairesIncertains;  // sorted, each once
};

class TEnvoiCourriersHtml {
 public:
  TEnvoiCourriersHtml(const std::string& produit, const std::string& xMailer, const std::string& nomHote = "",
                      TDateTime maintenant = Now());
  virtual ~TEnvoiCourriersHtml() = default;

  std::size_t NombreCourriers() const { return Courriers.size(); }
  TCourrierHtml* Courrier(std::size_t index) const { return Courriers.at(index).get(); }
  TCourrierHtml* AjouterCourrier();
  // The summary (the caller owns it): refused re-entry, an empty batch,
  // incomplete settings and a failed connection give one error and send
  // nothing; otherwise each mail's failure is a child.
  TResultat* Envoyer();

  // The date given to the mails; default: now.
  std::function<TDateTime()> Horloge;
  // The local offset from UTC at a date, in minutes.
  std::function<Integer(TDateTime)> DecalageUtc;
  // Made for each session; tests replace it to set the EHLO name.
  std::function<std::unique_ptr<TClientSmtp>()> CreerClient;

  std::string Horodatage;
  std::string XMailer;
  std::string SuffixeMessageId;

 protected:
  virtual std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& base);
  virtual void DaterCourriers();

  std::vector<std::unique_ptr<TCourrierHtml>> Courriers;

 private:
  TClientSmtp* client_ = nullptr;
  Cardinal numeroLot_ = 0;
};

class TEnvoiCourriersImagesHtml : public TEnvoiCourriersHtml {
 public:
  using TEnvoiCourriersHtml::TEnvoiCourriersHtml;
  TCourrierImagesHtml* Courrier(std::size_t index) const {
    return static_cast<TCourrierImagesHtml*>(TEnvoiCourriersHtml::Courrier(index));
  }
  TCourrierImagesHtml* AjouterCourrier() {
    return static_cast<TCourrierImagesHtml*>(TEnvoiCourriersHtml::AjouterCourrier());
  }

 protected:
  std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& base) override;
  void DaterCourriers() override;
};

class TEnvoiCourriersImagesHtmlMhtml : public TEnvoiCourriersImagesHtml {
 public:
  using TEnvoiCourriersImagesHtml::TEnvoiCourriersImagesHtml;
  TCourrierImagesHtmlMhtml* AjouterCourrier() {
    return static_cast<TCourrierImagesHtmlMhtml*>(TEnvoiCourriersHtml::AjouterCourrier());
  }

 protected:
  std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& base) override;
};

// A whole MIME message composed elsewhere (the support mail), sent alone
// in one session with the stored settings; its report in `compteRendu`.
// Fills the application's EnvoyerCourrierHook.
bool EnvoyerMessageMime(const std::string& destinataire, const std::string& message, std::string& compteRendu);
