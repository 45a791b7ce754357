#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console.h"

/// The kinds of question that the dialogs are made of. Each says why it refuses an answer, and
/// asks again.
namespace korvane::zephran3 {

/// Numbered choices after an empty line; a refusal takes the place of that line.
struct Menu {
  enum class Place { OwnScreen, BelowDialogue };
  enum class Answer { OnNextLine, AfterLastChoice };

  std::vector<std::string_view> heading;
  std::vector<std::string_view> choices;
  Answer answer = Answer::OnNextLine;
  Place place = Place::BelowDialogue;
};

/// The choice, counted from 0.
std::size_t AskChoice(Console& console, const Menu& menu);

/// What is wrong with a number, if anything.
using Objection = std::optional<std::string_view>;
using Check = std::function<Objection(float)>;

float AskChecked(Console& console, std::string_view prompt, const Check& check);

/// The values typed before a 0. Once there are `most` of them, any answer ends the list.
std::vector<float> AskList(Console& console, std::string_view prompt, const Check& check,
                           std::optional<std::size_t> most = std::nullopt);

}  // namespace korvane::zephran3
