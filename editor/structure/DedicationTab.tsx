// "Dedica e ringraziamenti", with where the acknowledgements go and whether the
// contents are exported.
import type { AcknowledgementsPosition } from "../../core/thesisTypes";
import { t } from "../../base/i18n";
import { MetaSwitch, MetaText, useMeta, useSettingsWriters } from "./SettingsFields";

export function DedicationTab() {
  const { updateMeta } = useSettingsWriters();
  const position = useMeta("acknowledgementsPosition") ?? "end";
  const positions: { id: AcknowledgementsPosition; label: string }[] = [
    { id: "start", label: t("All’inizio, dopo la dedica") },
    { id: "end", label: t("Alla fine della tesi") },
  ];
  return (
    <>
      <MetaText field="dedication" label={t("Dedica")} hint={t("Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.")} multiline />
      <MetaText field="acknowledgements" label={t("Ringraziamenti")} multiline />
      <fieldset className="field">
        <legend>{t("Posizione dei ringraziamenti")}</legend>
        {positions.map((p) => (
          <label key={p.id} className="row">
            <input type="radio" name="acknowledgements-position" checked={position === p.id} onChange={() => updateMeta({ acknowledgementsPosition: p.id })} />
            {p.label}
          </label>
        ))}
      </fieldset>
      <MetaSwitch field="includeToc" label={t("Includi l’indice nell’esportazione")} />
    </>
  );
}
