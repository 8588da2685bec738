[Version] 2.0
# kHz Z RI R 50
[Number of Ports] 1
[Number of Frequencies] 3
[Reference] 75
[Network Data]
500 75 0
1000 60 -25.5
2000.5 40 12
[End]
