#pragma once

#include "Csv.h"

#include <string>

// Keeps everything written, and how many writes it came in.
class StringOutput : public ByteOutput
{
public:
    void Write(const char *data, std::size_t size) override
    {
        text.append(data, size);
        ++writes;
    }

    std::string text;
    int writes = 0;
};
