#include "term/input_decoder.h"

#include "codepage/cp437.h"
#include "key_map.h"
#include "term/keys.h"

namespace {

constexpr size_t MaxSequence = 64;        // longer CSI sequences are dropped whole
constexpr size_t MaxPasteEvent = 1 << 16;  // longer pastes come as several events
constexpr size_t MaxApcText = 512;         // what is kept of a graphics reply; the rest is read and dropped
constexpr std::string_view PasteEnd = "\x1b[201~";

}  // namespace

void TInputDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) Feed(static_cast<uint8_t>(c));
}

void TInputDecoder::Feed(uint8_t byte) {
  switch (State) {
    case TState::Ground: Ground(byte); break;
    case TState::Escape: Escape(byte); break;
    case TState::Csi: Csi(byte); break;
    case TState::Ss3: Csi(byte); break;
    case TState::LinuxFn:
      State = TState::Ground;
      if (byte >= 'A' && byte <= 'E')
        Push(NamedKeyEvent(static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + byte - 'A'),
                           EscAlt ? ShiftAlt : 0));
      break;
    case TState::LegacyMouse:
      Sequence.push_back(static_cast<char>(byte));
      if (Sequence.size() == 3) FinishLegacyMouse();
      break;
    case TState::Utf8: Utf8(byte); break;
    case TState::Paste: PasteByte(byte); break;
    case TState::ApcStart: ApcStart(byte); break;
    case TState::Apc: ApcByte(byte); break;
    case TState::ApcEsc: ApcEsc(byte); break;
  }
}

void TInputDecoder::Ground(uint8_t byte) {
  EscAlt = false;
  if (byte == 0x1B) {
    State = TState::Escape;
  } else if (byte < 0x20 || byte == 0x7F) {
    Push(ControlByteEvent(byte, false));
  } else if (byte < 0x80) {
    Push(CharKeyEvent(byte, 0));
  } else {
    StartUtf8(byte);
  }
}

// After Esc: a sequence introducer, or a key typed with Alt held.
void TInputDecoder::Escape(uint8_t byte) {
  if (byte == '[' || byte == 'O') {
    State = byte == '[' ? TState::Csi : TState::Ss3;
    Sequence.clear();
    return;
  }
  if (byte == 0x1B) {
    // Esc Esc: Alt with the sequence that follows (rxvt), or two presses of Esc.
    if (EscAlt) Push(NamedKeyEvent(TNamedKey::Esc, 0));
    EscAlt = true;
    return;
  }
  if (byte == '_') {
    State = TState::ApcStart;
    return;
  }
  EscapedByte(byte);
}

// A key typed with Alt held, as Esc and the key's byte.
void TInputDecoder::EscapedByte(uint8_t byte) {
  const bool hadEsc = EscAlt;
  State = TState::Ground;
  if (hadEsc) Push(NamedKeyEvent(TNamedKey::Esc, 0));
  if (byte < 0x20 || byte == 0x7F) {
    Push(ControlByteEvent(byte, true));
  } else if (byte < 0x80) {
    Push(CharKeyEvent(byte, ShiftAlt));
  } else {
    StartUtf8(byte);
    EscAlt = true;
  }
}

// Kitty answers graphics commands with ESC _ G ... ESC \. Anything else
// after Esc _ is Alt+_ and the next key, as the user typed them.
void TInputDecoder::ApcStart(uint8_t byte) {
  if (byte == 'G') {
    State = TState::Apc;
    Sequence.clear();
    return;
  }
  EscapedByte('_');
  Feed(byte);
}

// Every byte up to the string terminator belongs to the reply, however
// long; only its first MaxApcText bytes are kept.
void TInputDecoder::ApcByte(uint8_t byte) {
  if (byte == 0x1B) {
    State = TState::ApcEsc;
  } else if (Sequence.size() < MaxApcText) {
    Sequence.push_back(static_cast<char>(byte));
  }
}

void TInputDecoder::ApcEsc(uint8_t byte) {
  if (byte == '\\') {
    State = TState::Ground;
    Answers.KittyGraphics = Sequence;
    return;
  }
  // A new sequence cuts the string short: what came is dropped.
  State = TState::Escape;
  EscAlt = false;
  Escape(byte);
}

void TInputDecoder::Csi(uint8_t byte) {
  const bool ss3 = State == TState::Ss3;
  if (byte == 0x1B) {  // a new sequence cuts this one short
    State = TState::Escape;
    EscAlt = false;
    return;
  }
  if (byte < 0x20 || byte >= 0x7F) {  // not part of a sequence: drop it, read the byte
    State = TState::Ground;
    Feed(byte);
    return;
  }
  if (!ss3 && Sequence.empty() && byte == '[') {
    State = TState::LinuxFn;
    return;
  }
  if (!ss3 && Sequence.empty() && byte == 'M') {
    State = TState::LegacyMouse;
    return;
  }
  const bool rxvtShift = byte == '$' && !ss3 && (Sequence.empty() || Sequence[0] != '?');
  if (byte >= 0x40 || rxvtShift) {
    State = TState::Ground;
    if (Sequence.size() <= MaxSequence) {
      if (ss3)
        FinishSs3(byte);
      else
        FinishCsi(byte);
    }
    return;
  }
  if (Sequence.size() <= MaxSequence) Sequence.push_back(static_cast<char>(byte));
}

void TInputDecoder::StartUtf8(uint8_t byte) {
  State = TState::Ground;
  if (byte >= 0xC2 && byte <= 0xDF) {
    Utf8Left = 1;
    Utf8Code = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    Utf8Left = 2;
    Utf8Code = byte & 0x0F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    Utf8Left = 3;
    Utf8Code = byte & 0x07;
  } else {
    HighBitByte(byte);
    return;
  }
  Utf8Lead = byte;
  Utf8Seen = 0;
  State = TState::Utf8;
}

void TInputDecoder::Utf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    // Not UTF-8 after all: a lone lead byte is an 8-bit character.
    State = TState::Ground;
    if (Utf8Seen == 0) HighBitByte(Utf8Lead);
    EscAlt = false;
    Feed(byte);
    return;
  }
  Utf8Code = Utf8Code << 6 | (byte & 0x3F);
  ++Utf8Seen;
  if (--Utf8Left > 0) return;
  State = TState::Ground;
  const bool alt = EscAlt;
  EscAlt = false;
  // Overlong forms and surrogates are not characters.
  const bool overlong = (Utf8Seen == 2 && Utf8Code < 0x800) || (Utf8Seen == 3 && Utf8Code < 0x10000);
  if (overlong || (Utf8Code >= 0xD800 && Utf8Code <= 0xDFFF) || Utf8Code > 0x10FFFF) return;
  CodePoint(Utf8Code, alt);
}

void TInputDecoder::HighBitByte(uint8_t byte) {
  CodePoint(byte, false);  // Latin-1, as a terminal without UTF-8 sends it
}

void TInputDecoder::CodePoint(char32_t code, bool alt) {
  const auto ch = UnicodeToCp437(code);
  if (ch && *ch >= 0x20) Push(CharKeyEvent(*ch, alt ? ShiftAlt : 0));
}

void TInputDecoder::StartPaste() {
  State = TState::Paste;
  PasteStalled = false;
  PasteText.clear();
  PasteTail.clear();
  PasteUtf8.clear();
}

// Inside a paste every byte is text until the closing sequence.
void TInputDecoder::PasteByte(uint8_t byte) {
  PasteStalled = false;
  if (byte == static_cast<uint8_t>(PasteEnd[PasteTail.size()])) {
    PasteTail.push_back(static_cast<char>(byte));
    if (PasteTail.size() == PasteEnd.size()) EndPaste();
    return;
  }
  // The closing sequence starts with its only Esc, so a mismatch frees the tail.
  const std::string tail = std::move(PasteTail);
  PasteTail.clear();
  for (char c : tail) PasteText8(static_cast<uint8_t>(c));
  if (byte == 0x1B) {
    PasteTail.push_back(static_cast<char>(byte));
    return;
  }
  PasteText8(byte);
}

// Collects the paste's UTF-8 into code page 437; line ends and tabs stay,
// other control bytes and characters without a glyph are dropped.
void TInputDecoder::PasteText8(uint8_t byte) {
  if (byte < 0x80) {
    PasteUtf8.clear();
    if (byte == '\r' || byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7F))
      PastePush(byte);
    return;
  }
  if ((byte & 0xC0) != 0x80) PasteUtf8.clear();
  PasteUtf8.push_back(static_cast<char>(byte));
  const auto lead = static_cast<uint8_t>(PasteUtf8[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || PasteUtf8.size() > length) {
    PasteUtf8.clear();
    return;
  }
  if (PasteUtf8.size() < length) return;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) code = code << 6 | (PasteUtf8[i] & 0x3F);
  PasteUtf8.clear();
  const auto ch = UnicodeToCp437(code);
  if (ch && *ch >= 0x20) PastePush(*ch);
}

void TInputDecoder::PastePush(uint8_t ch) {
  PasteText.push_back(static_cast<char>(ch));
  if (PasteText.size() >= MaxPasteEvent) PushPasteText();
}

void TInputDecoder::PushPasteText() {
  TInputEvent event;
  event.Kind = TInputKind::Paste;
  event.Text = std::move(PasteText);
  PasteText.clear();
  Push(std::move(event));
}

void TInputDecoder::EndPaste() {
  State = TState::Ground;
  PasteStalled = false;
  PasteTail.clear();
  PasteUtf8.clear();
  PushPasteText();  // even an empty paste is one
}

bool TInputDecoder::HasPending() const { return State != TState::Ground; }

int TInputDecoder::PendingTimeoutMs() const {
  if (State == TState::Ground) return -1;
  if (State == TState::Paste) return PasteStalled ? PasteGiveUpMs : PasteTimeoutMs;
  return EscTimeoutMs;
}

void TInputDecoder::Flush() {
  const TState state = State;
  const bool alt = EscAlt;
  State = TState::Ground;
  EscAlt = false;
  switch (state) {
    case TState::Escape:
      Push(NamedKeyEvent(TNamedKey::Esc, 0));
      if (alt) Push(NamedKeyEvent(TNamedKey::Esc, 0));
      break;
    case TState::Csi:
    case TState::Ss3:
      if (Sequence.empty()) Push(CharKeyEvent(state == TState::Csi ? '[' : 'O', ShiftAlt));
      break;
    case TState::Utf8:
      if (Utf8Seen == 0) HighBitByte(Utf8Lead);
      break;
    case TState::ApcStart:
      EscAlt = alt;
      EscapedByte('_');
      EscAlt = false;
      break;
    case TState::Paste:
      if (!PasteStalled) {
        // A stall: the text so far is given, the rest is pasted text too.
        State = TState::Paste;
        PasteStalled = true;
        if (!PasteText.empty()) PushPasteText();
        break;
      }
      for (char c : PasteTail) PasteText8(static_cast<uint8_t>(c));
      EndPaste();
      break;
    default:
      break;
  }
}

std::optional<TInputEvent> TInputDecoder::Next() {
  if (Events.empty()) return std::nullopt;
  TInputEvent event = std::move(Events.front());
  Events.pop_front();
  return event;
}

void TInputDecoder::Push(TInputEvent event) { Events.push_back(std::move(event)); }
