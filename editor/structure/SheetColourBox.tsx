// "Colore del foglio": white, a colour temperature or a free colour, with a
// small page showing how text reads on it.
import { useEffect, useRef, useState } from "react";
import type { PaperMode } from "../../core/thesisTypes";
import { t } from "../../base/i18n";
import { paperTheme } from "../paperTheme";
import { LayoutSwitch, useLayout, useSettingsWriters } from "./SettingsFields";
import {
  normalizeHex,
  paperPresets,
  readRecentColors,
  rememberColor,
  temperatureText,
  TEMPERATURE_MAX,
  TEMPERATURE_MIN,
  TEMPERATURE_NEUTRAL,
  TEMPERATURE_STEP,
} from "./sheetColour";

function ColourPicker() {
  const { updateLayout } = useSettingsWriters();
  const stored = useLayout("paperColor") ?? "";
  const [recent, setRecent] = useState(readRecentColors);
  const input = useRef<HTMLInputElement>(null);
  const current = normalizeHex(stored) ?? "#FFFFFF";

  const choose = (color: string, remember: boolean) => {
    const hex = normalizeHex(color);
    if (!hex) return;
    updateLayout({ paperColor: hex });
    if (remember) setRecent(rememberColor(hex));
  };

  // The picker reports every colour it passes through while dragging; only the
  // one the student settles on (the native change event) joins the recent colours.
  useEffect(() => {
    const element = input.current;
    if (!element) return;
    const settle = () => setRecent(rememberColor(element.value));
    element.addEventListener("change", settle);
    return () => element.removeEventListener("change", settle);
  }, []);

  const swatch = (color: string, name: string) => (
    <button
      key={color + name}
      type="button"
      className="swatch"
      style={{ background: color }}
      aria-label={name}
      title={name}
      aria-pressed={color === current}
      onClick={() => choose(color, true)}
    />
  );

  return (
    <div className="sheet-free">
      <label className="row">
        {t("Colore libero")}
        <input ref={input} type="color" value={current.toLowerCase()} onChange={(e) => choose(e.target.value, false)} />
      </label>
      <div className="swatches">{paperPresets().map((p) => swatch(p.color, p.name))}</div>
      {recent.length > 0 && (
        <div className="swatches" aria-label={t("Colori usati di recente")} role="group">
          {recent.map((c) => swatch(c, c))}
        </div>
      )}
    </div>
  );
}

function TemperatureSlider() {
  const { updateLayout } = useSettingsWriters();
  const kelvin = useLayout("paperTemperature") ?? 5000;
  return (
    <div className="sheet-temperature">
      <input
        type="range"
        aria-label={t("Temperatura")}
        min={TEMPERATURE_MIN}
        max={TEMPERATURE_MAX}
        step={TEMPERATURE_STEP}
        value={kelvin}
        aria-valuetext={temperatureText(kelvin)}
        onChange={(e) => updateLayout({ paperTemperature: Number(e.target.value) })}
        onDoubleClick={() => updateLayout({ paperTemperature: TEMPERATURE_NEUTRAL })}
      />
      <div className="sheet-scale" aria-hidden="true">
        <span>{t("Calda · 2700 K")}</span>
        <span>{t("Neutra · 6500 K")}</span>
        <span>{t("Fredda · 10000 K")}</span>
      </div>
      <output>{temperatureText(kelvin)}</output>
    </div>
  );
}

export function SheetColourBox() {
  const { updateLayout } = useSettingsWriters();
  const mode = useLayout("paperMode") ?? "white";
  const temperature = useLayout("paperTemperature") ?? 5000;
  const colour = useLayout("paperColor") ?? "";
  const inExport = useLayout("paperInExport") ?? false;
  const theme = paperTheme({ paperMode: mode, paperTemperature: temperature, paperColor: colour });
  const modes: { id: PaperMode; label: string }[] = [
    { id: "white", label: t("Bianco") },
    { id: "temperature", label: t("Temperatura") },
    { id: "color", label: t("Colore libero") },
  ];

  return (
    <fieldset className="sheet-colour">
      <legend>{t("Colore del foglio")}</legend>
      <div className="row" role="radiogroup" aria-label={t("Colore del foglio")}>
        {modes.map((m) => (
          <label key={m.id} className="row">
            <input type="radio" name="paper-mode" checked={mode === m.id} onChange={() => updateLayout({ paperMode: m.id })} />
            {m.label}
          </label>
        ))}
      </div>
      {mode === "temperature" && <TemperatureSlider />}
      {mode === "color" && <ColourPicker />}
      {theme.dark && <p className="hint">{t("Foglio scuro: il testo diventa chiaro per restare leggibile.")}</p>}
      <LayoutSwitch field="paperInExport" label={t("Usa il colore del foglio anche nel PDF e nelle esportazioni")} />
      <p className="hint">
        {t("Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.")}
      </p>
      {inExport && mode !== "white" && (
        <p className="hint">
          {t("Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.")}
        </p>
      )}
      <div className="sheet-preview" style={{ background: theme.bg, color: theme.text }} aria-hidden="true">
        <strong>{t("Capitolo {n}", { n: 1 })}</strong>
        <span>{t("Ogni capitolo comincia da una pagina bianca e da una buona domanda.")}</span>
        <span style={{ color: theme.link }}>www.example.org</span>
        <hr style={{ borderColor: theme.line, width: "100%" }} />
        <span style={{ color: theme.muted }}>14</span>
      </div>
    </fieldset>
  );
}
