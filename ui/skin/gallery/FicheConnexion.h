// A form shaped like the program's login dialog, built from the skinned
// controls on a rounded form: a 208 x 135 client area under a band with its
// close button only, a bold code edit of at most 3 characters, a password
// edit, "OK" (the default button) and "Annuler" (the cancel button). Shared
// by ui_gallery's page and the keyboard test. Qt-free.
//
// ui/skin/gallery/FicheConnexion.h builds the login-shaped form that both
// ui_gallery and the keyboard test use.
#pragma once

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSPuceTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

struct TFicheConnexion {
  TQSSkinFormArrondie* Fiche = nullptr;
  TQSbsSkinEdit* Code = nullptr;
  TQSbsSkinPasswordEdit* MotDePasse = nullptr;
  TQSbsSkinButton* Ok = nullptr;
  TQSbsSkinButton* Annuler = nullptr;
};

inline TFicheConnexion CreerFicheConnexion(TQSbsSkinData* donnees) {
  TFicheConnexion c;
  c.Fiche = TQSSkinFormArrondie::CreateSansRessource(nullptr, nullptr, donnees, "Connexion");
  TQSSkinFormArrondie* f = c.Fiche;
  f->SetPosition(poDesigned);
  f->SetClientWidth(208);
  f->SetClientHeight(135);
  auto* titre = new TQSSkinPuceTitre(f);
  titre->SetParent(f);
  titre->SetBounds(4, 2, 200, 19);
  titre->SetCaption("Identification");
  auto libelle = [f](const char* texte, Integer y) {
    auto* l = new TLabel(f);
    l->SetParent(f);
    l->SetTransparent(true);
    l->SetBounds(12, y + 2, 90, 15);
    l->SetCaption(texte);
  };
  libelle("Code", 34);
  c.Code = new TQSbsSkinEdit(f);
  c.Code->SetParent(f);
  c.Code->SetBounds(104, 34, 40, 17);
  c.Code->SetMaxLength(3);
  c.Code->SetCharCase(ecUpperCase);
  c.Code->SetParentFont(false);
  c.Code->Font()->SetName("Arial");
  c.Code->Font()->SetSize(8);
  c.Code->Font()->SetStyle({fsBold});
  libelle("Mot de passe", 62);
  c.MotDePasse = new TQSbsSkinPasswordEdit(f);
  c.MotDePasse->SetParent(f);
  c.MotDePasse->SetBounds(104, 62, 92, 17);
  c.Ok = new TQSbsSkinButton(f);
  c.Ok->SetParent(f);
  c.Ok->SetBounds(50, 101, 75, 26);
  c.Ok->SetCaption("OK");
  c.Ok->SetDefault(true);
  c.Ok->ModalResult = mrOk;
  c.Annuler = new TQSbsSkinButton(f);
  c.Annuler->SetParent(f);
  c.Annuler->SetBounds(125, 101, 75, 26);
  c.Annuler->SetCaption("Annuler");
  c.Annuler->Cancel = true;
  c.Annuler->ModalResult = mrCancel;
  c.Ok->SetGroupeAlignementIndex(1);
  c.Annuler->SetGroupeAlignementIndex(1);
  c.Code->SetTabOrder(0);
  c.MotDePasse->SetTabOrder(1);
  c.Ok->SetTabOrder(2);
  c.Annuler->SetTabOrder(3);
  f->SetActiveControl(c.Code);
  return c;
}
