// The Quintrell Editor — the window tests' program: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "fixture/scratch_settings.h"

int main(int argc, char** argv) {
  quintrell::fixture::UseScratchSettings();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Money and decimals as a British user sees them, whatever the machine's locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
