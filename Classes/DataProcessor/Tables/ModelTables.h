// The pictures of figures and cards, and the frame animations.
#pragma once

#include "DataBase.h"

struct ModelRecord {
    uint32_t id = 0;
    std::string headPicture;  ///< empty for a figure of one picture
    std::string bodyPicture;
    std::string closedEyesPicture;
    uint32_t eyeOffset = 0;  ///< in quarter points

    bool load(TableRow& row);
};
class QXModelTable : public Table<QXModelTable, uint32_t, ModelRecord> {};

struct ModelIconRecord {
    static constexpr uint32_t kLastFigureId = 49999;

    uint32_t id = 0;
    std::string picture;  ///< for a figure, the decimal id of its model
    std::string smallPicture;

    bool load(TableRow& row);
    bool isFigure() const { return id <= kLastFigureId; }
};
class QXModelIconTable : public Table<QXModelIconTable, uint32_t, ModelIconRecord> {
public:
    /// Null unless the icon is a figure's.
    const ModelRecord* getModelRecord(uint32_t iconId) const;
    /// A figure's body picture, or any other card's own.
    int getModelFileName(uint32_t iconId, std::string& name) const;
};

struct FrameRecord {
    uint32_t id = 0;
    std::string picture;  ///< a grid of cells
    uint32_t cellWidth = 0;
    uint32_t cellHeight = 0;
    std::vector<uint32_t> frames;
    uint32_t fps = 0;

    bool load(TableRow& row);
};
class QXFrameAnimation : public Table<QXFrameAnimation, uint32_t, FrameRecord> {};
