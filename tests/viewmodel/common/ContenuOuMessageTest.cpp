// A display's contents or its message, never both, every content member
// written so that applying the view shows or hides it.
#include "viewmodel/common/ContenuOuMessage.h"

#include <gtest/gtest.h>

TEST(ContenuOuMessage, TheContentsOrTheMessage) {
  for (bool contenu : {false, true}) {
    SCOPED_TRACE(contenu);
    TEtatControle message, titre, liste, autre;
    MontrerContenuOuMessage(contenu, message, {&titre, &liste});
    EXPECT_EQ(bool(message.Visible), !contenu);
    for (const TEtatControle* e : {&titre, &liste}) {
      EXPECT_EQ(bool(e->Visible), contenu);
      EXPECT_TRUE(e->Visible.Ecrit());
    }
    EXPECT_TRUE(message.Visible.Ecrit());
    EXPECT_FALSE(autre.Ecrit());
  }
}
