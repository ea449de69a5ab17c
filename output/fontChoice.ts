// The fonts a thesis can be set in. The shipped ones have their files bundled with
// the app (free licences), so the page looks the same on every computer; the
// others depend on what the system has installed.

export interface FontChoice {
  id: string;
  label: string;
  /** The font list for style sheets. */
  stack: string;
  /** The name written into Word and other documents. */
  wordName: string;
  shipped: boolean;
  kind: "serif" | "sans";
  /** The family as an online font service names it (web-page export only). */
  webFamily: string | null;
}

export const FONT_CHOICES: readonly FontChoice[] = [
  { id: "times", label: "Times New Roman", stack: "'Times New Roman', Times, 'Liberation Serif', serif", wordName: "Times New Roman", shipped: false, kind: "serif", webFamily: null },
  { id: "garamond", label: "EB Garamond", stack: "'EB Garamond Variable', 'EB Garamond', Garamond, serif", wordName: "EB Garamond", shipped: true, kind: "serif", webFamily: "EB+Garamond:ital,wght@0,400..700;1,400..700" },
  { id: "lora", label: "Lora", stack: "'Lora Variable', 'Lora', Georgia, serif", wordName: "Lora", shipped: true, kind: "serif", webFamily: "Lora:ital,wght@0,400..700;1,400..700" },
  { id: "sourceserif", label: "Source Serif 4", stack: "'Source Serif 4 Variable', 'Source Serif 4', Georgia, serif", wordName: "Source Serif 4", shipped: true, kind: "serif", webFamily: "Source+Serif+4:ital,opsz,wght@0,8..60,400..700;1,8..60,400..700" },
  { id: "baskerville", label: "Libre Baskerville", stack: "'Libre Baskerville', Baskerville, serif", wordName: "Libre Baskerville", shipped: true, kind: "serif", webFamily: "Libre+Baskerville:ital,wght@0,400;0,700;1,400" },
  { id: "georgia", label: "Georgia", stack: "Georgia, serif", wordName: "Georgia", shipped: false, kind: "serif", webFamily: null },
  { id: "palatino", label: "Palatino", stack: "'Palatino Linotype', Palatino, 'Book Antiqua', serif", wordName: "Palatino Linotype", shipped: false, kind: "serif", webFamily: null },
  { id: "inter", label: "Inter", stack: "'Inter Variable', 'Inter', system-ui, sans-serif", wordName: "Inter", shipped: true, kind: "sans", webFamily: "Inter:wght@400..700" },
  { id: "arial", label: "Arial", stack: "Arial, Helvetica, 'Liberation Sans', sans-serif", wordName: "Arial", shipped: false, kind: "sans", webFamily: null },
  { id: "calibri", label: "Calibri", stack: "Calibri, Carlito, 'Segoe UI', sans-serif", wordName: "Calibri", shipped: false, kind: "sans", webFamily: null },
];

/** An unknown id counts as the first font. */
export function fontChoice(id: string | null | undefined): FontChoice {
  return FONT_CHOICES.find((f) => f.id === id) ?? FONT_CHOICES[0]!;
}
