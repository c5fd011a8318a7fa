// Control characters (U+0000 to U+001F, U+007F to U+009F) in the source's texts: the game
// draws none of them, and the pictures' SVG cannot even hold most. A message shows each as
// <U+XXXX>, so that it neither vanishes nor garbles the terminal.
const CONTROL = /\p{Cc}/gu;

export const hasControlCharacters = (text) => /\p{Cc}/u.test(text);

export function visible(text) {
  return text.replace(CONTROL, (ch) => {
    const code = ch.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
    return `<U+${code}>`;
  });
}
