// Values from files and services are often wrapped across lines or padded; the
// record keeps one space between words and none at the ends.
export function collapseSpace(text: string): string {
  return text.replace(/\s+/g, " ").trim();
}
