// "Obiettivi": the word goal and the deadline shown under the chapter list.
import { useId } from "react";
import { t } from "../../base/i18n";
import { Hint, NumberField, useMeta, useSettingsWriters } from "./SettingsFields";

export function GoalsTab() {
  const { updateMeta } = useSettingsWriters();
  const goal = useMeta("wordGoal") ?? 0;
  const deadline = useMeta("deadline") ?? "";
  const hintId = useId();
  return (
    <>
      <NumberField
        label={t("Obiettivo di parole")}
        value={goal}
        min={0}
        step={1000}
        onCommit={(n) => updateMeta({ wordGoal: Math.round(n) })}
        hint={t("Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.")}
      />
      <label className="field">
        {t("Data di consegna")}
        <input type="date" value={deadline} aria-describedby={hintId} onChange={(e) => updateMeta({ deadline: e.target.value })} />
        <Hint id={hintId}>{t("Il conto alla rovescia compare in fondo alla barra laterale.")}</Hint>
      </label>
    </>
  );
}
