/** The name of the key that, held with a click, follows a reference: ⌘ on macOS, Ctrl elsewhere. */
export function modifierKeyName(platform: string | undefined): string {
  return /mac/i.test(platform ?? "") ? "⌘" : "Ctrl";
}
