// The kinds of thesis offered. The stored `thesisType` is the kind's text in the
// interface language at the moment it was chosen, so a thesis started in English
// keeps "Master’s thesis" even after the interface switches to Italian.
import { t } from "../../base/i18n";

export function thesisKinds(): string[] {
  return [
    t("Tesi di laurea triennale"),
    t("Tesi di laurea magistrale"),
    t("Tesi di laurea magistrale a ciclo unico"),
    t("Tesi di dottorato"),
    t("Tesi di master"),
    t("Elaborato finale"),
  ];
}

/** The second kind is what most students write. */
export function defaultThesisKind(): string {
  return thesisKinds()[1]!;
}

/** The kinds in the interface language, then the stored one when it is none of them. */
export function thesisKindChoices(stored: string): string[] {
  const kinds = thesisKinds();
  return stored.trim() === "" || kinds.includes(stored) ? kinds : [...kinds, stored];
}
