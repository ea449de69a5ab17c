// "Dati e frontespizio": what the title page says.
import { t } from "../../base/i18n";
import { MetaText, useMeta, useSettingsWriters } from "./SettingsFields";
import { thesisKindChoices } from "./thesisKinds";

function KindField() {
  const { updateMeta } = useSettingsWriters();
  const stored = useMeta("thesisType") ?? "";
  return (
    <label className="field">
      {t("Tipo di tesi")}
      <select value={stored} onChange={(e) => updateMeta({ thesisType: e.target.value })}>
        {stored.trim() === "" && <option value="" />}
        {thesisKindChoices(stored).map((kind) => (
          <option key={kind} value={kind}>
            {kind}
          </option>
        ))}
      </select>
    </label>
  );
}

export function DataTab() {
  return (
    <div className="field-grid">
      <MetaText field="title" label={t("Titolo della tesi")} />
      <MetaText field="subtitle" label={t("Sottotitolo")} />
      <MetaText field="author" label={t("Candidato/a")} />
      <MetaText field="studentId" label={t("Matricola")} />
      <MetaText field="university" label={t("Università")} placeholder={t("Università degli Studi di…")} />
      <MetaText field="department" label={t("Dipartimento / Facoltà")} />
      <MetaText field="degree" label={t("Corso di laurea")} />
      <KindField />
      <MetaText field="supervisor" label={t("Relatore/Relatrice")} placeholder={t("Prof. …")} />
      <MetaText field="coSupervisor" label={t("Correlatore/Correlatrice")} />
      <MetaText field="academicYear" label={t("Anno accademico")} placeholder={t("2025/26")} />
    </div>
  );
}
