#!/usr/bin/env python3
"""Writes the stand-in back end's pictures (banners, default photo) as SVG."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BANNER = """<svg xmlns="http://www.w3.org/2000/svg" width="1035" height="396" viewBox="0 0 345 132">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient></defs>
<rect width="345" height="132" rx="14" fill="url(#g)"/>
<circle cx="300" cy="24" r="60" fill="#ffffff" fill-opacity="0.10"/>
<circle cx="318" cy="120" r="38" fill="#ffffff" fill-opacity="0.12"/>
<text x="20" y="52" font-family="DejaVu Sans, sans-serif" font-size="22" font-weight="bold" fill="#ffffff">{title}</text>
<text x="20" y="78" font-family="DejaVu Sans, sans-serif" font-size="12" fill="#e3f2fd">{line}</text>
<rect x="20" y="94" width="{w}" height="24" rx="12" fill="#ffffff"/>
<text x="{cx}" y="110" text-anchor="middle" font-family="DejaVu Sans, sans-serif" font-size="11" font-weight="bold" fill="{b}">{cta}</text>
</svg>
"""

BANNERS = [
    ("banner-simulasi", "#42a5f5", "#1565c0", "Simulasi Tes Gratis", "Uji kemampuanmu sebelum tes resmi", "Daftar Sekarang"),
    ("banner-jadwal", "#26c6da", "#00838f", "Jadwal Tes Desember", "Kuota terbatas di setiap sesi", "Lihat Jadwal"),
    ("banner-ebook", "#7e57c2", "#4527a0", "E-Book Persiapan Tes", "Latihan Structure dan Reading", "Buka Toko"),
    ("banner-kelas", "#ef6c00", "#bf360c", "Live Class Bersama Tutor", "Belajar Listening setiap Sabtu", "Ikut Kelas"),
    ("banner-info", "#66bb6a", "#2e7d32", "Tips Lolos Tes Bahasa", "Baca artikel di situs kami", "Baca Artikel"),
]

for name, a, b, title, line, cta in BANNERS:
    w = 12 + 7 * len(cta)
    with open(os.path.join(HERE, "banner", name + ".svg"), "w") as f:
        f.write(BANNER.format(a=a, b=b, title=title, line=line, cta=cta, w=w, cx=20 + w / 2))

PHOTO = """<svg xmlns="http://www.w3.org/2000/svg" width="360" height="480" viewBox="0 0 90 120">
<rect width="90" height="120" fill="#90caf9"/>
<circle cx="45" cy="44" r="20" fill="#ffffff"/>
<path d="M8 120c3-30 18-44 37-44s34 14 37 44z" fill="#ffffff"/>
</svg>
"""
with open(os.path.join(HERE, "assets/assets/images/photo_user_default.svg"), "w") as f:
    f.write(PHOTO)

CLASS = """<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540" viewBox="0 0 320 180">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient></defs>
<rect width="320" height="180" fill="url(#g)"/>
<rect x="40" y="36" width="150" height="96" rx="10" fill="#ffffff" fill-opacity="0.92"/>
<path d="M56 62h100M56 80h118M56 98h80" stroke="{b}" stroke-width="6" stroke-linecap="round"/>
<circle cx="240" cy="84" r="26" fill="#ffe0c2"/><path d="M204 150c4-26 18-38 36-38s32 12 36 38z" fill="#ffffff"/>
<text x="40" y="160" font-family="DejaVu Sans, sans-serif" font-size="14" font-weight="bold" fill="#ffffff">{label}</text>
</svg>
"""
for name, a, b, label in [("kelas-1", "#42a5f5", "#1565c0", "Listening"), ("kelas-2", "#26a69a", "#00695c", "Structure"),
                          ("kelas-3", "#ab47bc", "#6a1b9a", "Reading")]:
    with open(os.path.join(HERE, "kelas", name + ".svg"), "w") as f:
        f.write(CLASS.format(a=a, b=b, label=label))

TEACHER = """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 120 120">
<rect width="120" height="120" fill="#ffcc80"/>
<circle cx="60" cy="48" r="22" fill="#ffe0c2"/><path d="M38 42c0-16 10-24 22-24s22 8 22 24c-6-8-14-10-22-10s-16 2-22 10z" fill="#4e342e"/>
<path d="M18 120c4-30 20-44 42-44s38 14 42 44z" fill="#1e88e5"/>
</svg>
"""
with open(os.path.join(HERE, "storage", "tentor.svg"), "w") as f:
    f.write(TEACHER)
