// "Modifica immagine": turn, mirror, crop and adjust a library image. The preview
// is a small copy redrawn within a frame of each change; "Applica modifiche"
// computes the full image once and replaces the record, so every figure that
// shows it changes with it.
import { useEffect, useMemo, useRef, useState } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { CropFrame } from "./CropFrame";
import { ASPECT_PRESETS, hasEdits, NO_EDITS, presetBox, rotate, rotatedSize, type ImageEdits } from "./imageEdits";
import type { DecodedImage } from "./importImage";
import { licenseInfo } from "./licences";
import { applyEdits, decodeSrc, drawEdited, previewCopy } from "./renderEdits";
import "./images.css";

type Loaded = { image: DecodedImage; preview: ReturnType<typeof previewCopy> } | "loading" | "failed";

function Slider({ label, value, onChange }: { label: string; value: number; onChange: (v: number) => void }) {
  return (
    <label className="slider">
      <span>{label}</span>
      <input
        type="range"
        min={-100}
        max={100}
        step={1}
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
        onDoubleClick={() => onChange(0)}
      />
      <output>{value}</output>
    </label>
  );
}

export function ImageEditorDialog() {
  const thesisStore = useThesisStore();
  const imageId = useThesis((s) => s.editingImageId);
  const record = useThesis((s) => s.project?.images.find((image) => image.id === s.editingImageId) ?? null);
  const [edits, setEdits] = useState<ImageEdits>(NO_EDITS);
  const [loaded, setLoaded] = useState<Loaded>("loading");
  const [applying, setApplying] = useState(false);
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });
  const src = record?.src ?? null;

  useEffect(() => {
    if (src === null) return;
    let live = true;
    let decoded: DecodedImage | null = null;
    setLoaded("loading");
    decodeSrc(src).then(
      (image) => {
        decoded = image;
        if (live) setLoaded({ image, preview: previewCopy(image) });
        else image.close();
      },
      () => live && setLoaded("failed"),
    );
    return () => {
      live = false;
      decoded?.close();
    };
  }, [src]);

  // Everything but the crop changes the pixels; the crop box is only drawn over them.
  const { crop: _crop, ...look } = edits;
  const lookKey = JSON.stringify(look);
  useEffect(() => {
    if (typeof loaded !== "object") return;
    const frame = requestAnimationFrame(() => {
      const canvas = canvasRef.current;
      if (!canvas) return;
      const { preview } = loaded;
      try {
        const pixels = drawEdited(preview.canvas, preview.width, preview.height, edits, true);
        canvas.width = pixels.width;
        canvas.height = pixels.height;
        canvas.getContext("2d")?.putImageData(pixels, 0, 0);
      } catch {
        setLoaded("failed");
      }
    });
    return () => cancelAnimationFrame(frame);
    // Redrawn when the look changes, not when the crop box moves.
  }, [loaded, lookKey]);

  const turned = useMemo(() => (record ? rotatedSize(record.width, record.height, edits.rotation) : { width: 1, height: 1 }), [record, edits.rotation]);

  if (!record || imageId === null) return null;
  const info = licenseInfo(record.license);
  const lic = info.short();
  const changed = hasEdits(edits);
  const set = (patch: Partial<ImageEdits>) => setEdits((e) => ({ ...e, ...patch }));
  const ratio = edits.aspect === null ? null : (edits.aspect * turned.height) / turned.width;

  const apply = async () => {
    if (typeof loaded !== "object" || !changed) return;
    setApplying(true);
    try {
      const result = await applyEdits(record.src, loaded.image, edits);
      thesisStore.getState().updateImage(record.id, result);
      thesisStore.getState().notify(t("Immagine modificata: le figure nel testo sono aggiornate"));
      close();
    } catch {
      thesisStore.getState().notify(t("Immagine non leggibile"), "error");
      setApplying(false);
    }
  };

  return (
    <dialog {...modal} className="editor-dialog image-editor" aria-labelledby="image-editor-title">
      <h2 id="image-editor-title">{`${t("Modifica immagine")} — ${record.name}`}</h2>
      {info.id.includes("nd") && (
        <p className="warn">
          {t("La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.", { lic })}
        </p>
      )}
      {info.id.includes("sa") && (
        <p className="hint">
          {t("Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).", { lic })}
        </p>
      )}
      <div className="image-editor-body">
        <div className="crop-stage">
          {loaded === "failed" ? (
            <p className="error">{t("Immagine non leggibile")}</p>
          ) : (
            <>
              <canvas ref={canvasRef} aria-label={t("Anteprima")} />
              {loaded !== "loading" && <CropFrame box={edits.crop} ratio={ratio} onChange={(crop) => set({ crop })} />}
            </>
          )}
        </div>
        <div className="image-editor-tools">
          <div className="actions" role="group" aria-label={t("Orientamento")}>
            <button type="button" onClick={() => setEdits((e) => rotate(e, "left"))}>
              {t("Ruota a sinistra")}
            </button>
            <button type="button" onClick={() => setEdits((e) => rotate(e, "right"))}>
              {t("Ruota a destra")}
            </button>
            <button type="button" aria-pressed={edits.flipH} onClick={() => set({ flipH: !edits.flipH })}>
              {t("Rifletti orizzontalmente")}
            </button>
            <button type="button" aria-pressed={edits.flipV} onClick={() => set({ flipV: !edits.flipV })}>
              {t("Rifletti verticalmente")}
            </button>
          </div>
          <div className="actions" role="group" aria-label={t("Proporzioni del ritaglio")}>
            {ASPECT_PRESETS.map((preset) => (
              <button
                key={preset.label()}
                type="button"
                aria-pressed={edits.aspect === preset.ratio}
                onClick={() => set({ aspect: preset.ratio, crop: preset.ratio === null ? edits.crop : presetBox(preset.ratio, turned.width, turned.height) })}
              >
                {preset.label()}
              </button>
            ))}
          </div>
          <Slider label={t("Luminosità")} value={edits.brightness} onChange={(brightness) => set({ brightness })} />
          <Slider label={t("Contrasto")} value={edits.contrast} onChange={(contrast) => set({ contrast })} />
          <Slider label={t("Saturazione")} value={edits.saturation} onChange={(saturation) => set({ saturation })} />
          <label className="check">
            <input type="checkbox" checked={edits.grayscale} onChange={(event) => set({ grayscale: event.target.checked })} />
            {t("Bianco e nero (per la stampa)")}
          </label>
        </div>
      </div>
      <div className="actions">
        <button type="button" disabled={!changed} onClick={() => setEdits(NO_EDITS)}>
          {t("Ripristina")}
        </button>
        <button type="button" onClick={close}>
          {t("Chiudi")}
        </button>
        <button type="button" className="primary" disabled={!changed || applying || typeof loaded !== "object"} onClick={() => void apply()}>
          {t("Applica modifiche")}
        </button>
      </div>
    </dialog>
  );
}
