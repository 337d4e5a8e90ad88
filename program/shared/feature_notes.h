// The explanatory notes shown once before a feature is used, until the user
// clears "Display this dialog in the future".
#pragma once

enum FeatureNote {
  NOTE_DELETE_ACTIVITIES = 0,
  NOTE_FUNDRAISER_RETURNS = 1,
  NOTE_FUNDRAISER_IN_PROGRESS = 2,
  NOTE_PERMISSION_FORM = 3,
  NOTE_US_PHONE_FORMAT = 4,
  NOTE_INACTIVE_SCOUT = 5,
  NOTE_LEADERSHIP_CREDIT = 6,
  NOTE_ADMINISTRATOR_SETTINGS = 7,
  NOTE_DUPLEX_PRINTING = 8,
  NOTE_TOUR_PERMIT = 9,
  NOTE_PAPER_SAVER = 10,
  NOTE_SCOUTNET_INTERFACE = 11,
  NOTE_SCOUTNET_FILE = 12,
  NOTE_SATELLITE_TRANSFER = 13,
  NOTE_RICH_TEXT = 14,
  NOTE_MAPI_EMAIL = 15,
  NOTE_FUNDRAISER_PRICING = 16,
  NOTE_IMPORTING_DATA = 17,
  NOTE_HANDHELD = 19,
  NOTE_BLUE_CARDS = 20,
  NOTE_AWARD_CARD_IMAGES = 21,
};

// Shows the note unless the user asked not to see it again (then true at
// once). With twoButtons the result is true for OK; with one button it is
// false. A number without a note shows nothing and gives true.
bool ShowFeatureNote(int note, bool twoButtons);
