// "Font e pagina": the font, body size, spacing, paper, margins and sheet colour.
import { fontChoice } from "../../output/fontChoice";
import { t } from "../../base/i18n";
import { wordsPerPage } from "../chapterSize";
import { FontCards } from "./FontCards";
import { decimalComma, FONT_SIZES, LINE_HEIGHTS, MARGIN_MAX, MARGIN_MIN, marginFields, paperFormats, withStored } from "./pageChoices";
import { NumberField, useLayout, useMeta, useSettingsWriters } from "./SettingsFields";
import { SheetColourBox } from "./SheetColourBox";

function NumberSelect({ label, value, values, unit, onChange }: { label: string; value: number; values: readonly number[]; unit: string; onChange: (n: number) => void }) {
  return (
    <label className="field">
      {label}
      <select value={String(value)} onChange={(e) => onChange(Number(e.target.value))}>
        {withStored(values, value).map((n) => (
          <option key={n} value={String(n)}>
            {decimalComma(n) + unit}
          </option>
        ))}
      </select>
    </label>
  );
}

function Margins() {
  const { updateLayout } = useSettingsWriters();
  const top = useLayout("marginTop") ?? 0;
  const bottom = useLayout("marginBottom") ?? 0;
  const inner = useLayout("marginInner") ?? 0;
  const outer = useLayout("marginOuter") ?? 0;
  const values = { marginTop: top, marginBottom: bottom, marginInner: inner, marginOuter: outer };
  return (
    <div className="field-grid">
      {marginFields().map((m) => (
        <NumberField
          key={m.key}
          label={m.label}
          value={values[m.key]}
          min={MARGIN_MIN}
          max={MARGIN_MAX}
          step={0.1}
          onCommit={(n) => updateLayout({ [m.key]: n })}
        />
      ))}
    </div>
  );
}

export function PageTab() {
  const { updateMeta, updateLayout } = useSettingsWriters();
  const font = useMeta("font") ?? "times";
  const fontSize = useMeta("fontSize") ?? 12;
  const lineHeight = useMeta("lineHeight") ?? 1.5;
  const paper = useLayout("paper") ?? "A4";
  const chosen = fontChoice(font);
  return (
    <>
      <fieldset className="field">
        <legend>{t("Font della tesi")}</legend>
        <FontCards value={chosen.id} onChange={(id) => updateMeta({ font: id })} tagShipped label={t("Font della tesi")} />
        {!chosen.shipped && (
          <p className="hint">
            {t("{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.", { font: chosen.label })}
          </p>
        )}
      </fieldset>
      <div className="field-grid">
        <NumberSelect label={t("Corpo del testo (pt)")} value={fontSize} values={FONT_SIZES} unit=" pt" onChange={(n) => updateMeta({ fontSize: n })} />
        <NumberSelect label={t("Interlinea")} value={lineHeight} values={LINE_HEIGHTS} unit="" onChange={(n) => updateMeta({ lineHeight: n })} />
        <label className="field">
          {t("Formato carta")}
          <select value={paper} onChange={(e) => updateLayout({ paper: e.target.value as typeof paper })}>
            {paperFormats().map((f) => (
              <option key={f.id} value={f.id}>
                {f.label}
              </option>
            ))}
          </select>
        </label>
      </div>
      <Margins />
      <SheetColourBox />
      <p className="hint">
        {t("Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.", { n: wordsPerPage(fontSize, lineHeight) })}
      </p>
    </>
  );
}
