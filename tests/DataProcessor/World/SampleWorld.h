// A fixture with every packed table loaded.
#pragma once

#include <gtest/gtest.h>

#include "TableLoader.h"

class SampleWorld : public testing::Test {
protected:
    void SetUp() override {
        TableLoader::clearAll();
        ASSERT_EQ(TableLoader::loadAll(), std::vector<std::string>{});
    }
    void TearDown() override { TableLoader::clearAll(); }
};
