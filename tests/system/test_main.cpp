// The Quintrell Editor — the system tests' program: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "fixture/scratch_settings.h"

int main(int argc, char** argv) {
  quintrell::fixture::UseScratchSettings();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
